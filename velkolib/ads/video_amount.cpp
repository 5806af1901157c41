/*
 * Holds the rewarded-video table in one lazily built object, starting from the default weights and
 * groups below.
 */
#include "velkolib/ads/video_amount.hpp"

#include <memory>

#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

namespace {
std::unique_ptr<VideoAmount>& Slot() {
    static std::unique_ptr<VideoAmount> slot;
    return slot;
}
// Entries 1 and 7 start with weight 100, in groups 2 and 1; the others start at 0.
constexpr int kWeights[AD_NUM] = {0, 100, 0, 0, 0, 0, 0, 100, 0, 0};
constexpr int kGroups[AD_NUM] = {1, 2, 3, 3, 2, 3, 2, 1, 1, 1};
}  // namespace

VideoAmount& VideoAmount::instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new VideoAmount());
    return *slot;
}

// References from instance() dangle after this; the next call rebuilds the defaults.
void VideoAmount::ResetInstance() { Slot().reset(); }

VideoAmount::VideoAmount() : ad_videos(DefaultAdTable(kWeights, kGroups)) {}

void VideoAmount::SetVideoValue(int index, const std::string& adName, int value, int group) {
    SetAdTableValue(ad_videos, index, adName, value, group, "video");
}

}  // namespace VelkoLib
