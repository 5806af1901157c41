/*
 * Keeps ad placements filled and turns the outcome of a show into a result for the caller.
 * Initialize starts a Fill for two placements; a miss is retried after kRetrySeconds, and a closed
 * ad is filled again, so the caller only has to ask IsReady and call Show. Each placement is a
 * SandboxUnit made on first use and kept for the life of the client.
 */
#include "platform/ads/unity_ads_client.hpp"

#include <spdlog/spdlog.h>

#include "platform/ads/fire.hpp"

namespace adsdk::unity {

namespace {
constexpr const char* kNetwork = "unity";
constexpr const char* kTitle = "Unity Ads";
constexpr float kRetrySeconds = 30.0f;

std::unique_ptr<Advertisement>& Slot() {
    static std::unique_ptr<Advertisement> slot;
    return slot;
}
}  // namespace

Advertisement& Advertisement::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Advertisement());
    return *slot;
}

// The units go with the client and their tokens expire, so pending fills and retries, which
// captured this, no longer run.
void Advertisement::ResetInstance() { Slot().reset(); }

SandboxUnit& Advertisement::Placement(const std::string& placementId) {
    auto& unit = placements_[placementId];
    if (!unit) {
        const AdKind kind =
            placementId == "rewardedVideo" ? AdKind::RewardedVideo : AdKind::Interstitial;
        unit = std::make_unique<SandboxUnit>(kNetwork, kTitle, kind);
    }
    return *unit;
}

void Advertisement::Fill(const std::string& placementId) {
    SandboxUnit& unit = Placement(placementId);
    // The client keeps its placements filled by itself, retrying after a miss.
    unit.Load([this, &unit, placementId](bool filled, const std::string&) {
        if (!filled) unit.After(kRetrySeconds, [this, placementId] { Fill(placementId); });
    });
}

void Advertisement::Initialize(const std::string&, bool) {
    if (initialized_) return;
    // Without the runtime nothing could ever fill: stay uninitialised so that a later call works.
    if (!SandboxAds::Get()) {
        spdlog::warn("sandbox unity: no engine yet, not initialised");
        return;
    }
    initialized_ = true;
    Fill("video");
    Fill("rewardedVideo");
}

bool Advertisement::IsReady(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    return initialized_ && it != placements_.end() && it->second->loaded();
}

void Advertisement::Show(const std::string& placementId, ShowOptions options) {
    auto result = std::move(options.resultCallback);
    auto started = std::move(options.startCallback);
    if (!initialized_) {
        Fire(result, ShowResult::Failed);
        return;
    }
    SandboxUnit& unit = Placement(placementId);
    ShowCallbacks callbacks;
    // result is copied, not moved, because the failure branch below still needs it after the
    // callbacks have been handed over.
    callbacks.closed = [this, result, placementId](bool completed) {
        Fire(result, completed ? ShowResult::Finished : ShowResult::Skipped);
        // The unit already counts as not showing here, so this load is not refused.
        Fill(placementId);
    };
    if (unit.Show(std::move(callbacks))) {
        Fire(started);
    } else {
        Fire(result, ShowResult::Failed);
    }
}

}  // namespace adsdk::unity
