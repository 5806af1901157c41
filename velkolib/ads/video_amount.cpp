#include "velkolib/ads/video_amount.hpp"

#include <spdlog/spdlog.h>

#include <memory>

#include "velkolib/ads/ad_draw.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

namespace {
std::unique_ptr<VideoAmount>& Slot() {
    static std::unique_ptr<VideoAmount> slot;
    return slot;
}
constexpr int kWeights[AD_NUM] = {0, 100, 0, 0, 0, 0, 0, 100, 0, 0};
constexpr int kGroups[AD_NUM] = {1, 2, 3, 3, 2, 3, 2, 1, 1, 1};
}  // namespace

VideoAmount& VideoAmount::instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new VideoAmount());
    return *slot;
}

void VideoAmount::ResetInstance() { Slot().reset(); }

VideoAmount::VideoAmount() {
    for (int k = 0; k < AD_NUM; ++k) {
        ad_videos[static_cast<std::size_t>(k)] = VersionAd{
            k, std::string(AD_NAME[static_cast<std::size_t>(k)]), kWeights[k], kGroups[k]};
    }
}

void VideoAmount::SetVideoValue(int index, const std::string& adName, int value, int group) {
    if (!IsKnownNetwork(index)) {
        spdlog::warn("--video entry '{}' names network {} outside 0..9, ignored", adName, index);
        return;
    }
    for (std::size_t k = 0; k < ad_videos.size(); ++k) {
        if (AD_NAME[k] == adName) ad_videos[k] = VersionAd{index, adName, value, group};
    }
}

}  // namespace VelkoLib
