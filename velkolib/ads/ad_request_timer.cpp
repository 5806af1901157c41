/*
 * Adds up scaled frame time and, when the wait is used up, draws a new wait and runs one preload
 * round: banners, then interstitials, then videos. A sleeping engine is asked to wake for the rest
 * of the wait, so Update needs no steady frame rate.
 */
#include "velkolib/ads/ad_request_timer.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/network_bridges.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

AdRequestTimer* AdRequestTimer::instance_ = nullptr;

void AdRequestTimer::Awake() { instance_ = this; }

void AdRequestTimer::OnDestroy() {
    // A later timer may have taken over instance_ in its Awake; that pointer must survive this
    // one's end.
    if (instance_ == this) instance_ = nullptr;
}

void AdRequestTimer::Update() {
    // Game time: the wait stands still while the game's time scale is 0.
    waited_ += engine().time().deltaTime;
    // With a wait of 30, a sum of 29.99995 already counts as done.
    if (waited_ >= interCheckTime - kEndSlack) {
        waited_ = 0.0;
        interCheckTime = engine().random().Range(30, 40);
        spdlog::info("--start ad timer check,next check time {0}", interCheckTime);
        CheckAndPreload();
        // The round calls out to the networks; if this component was destroyed meanwhile, no
        // further wake-up is scheduled.
        if (isDestroyed()) return;
    }
    engine().WakeWithin(interCheckTime - waited_, engine::WakeClock::Scaled);
}

void AdRequestTimer::CheckAndPreload() {
    AdsManager& ads = AdsManager::instance();
    auto& fb = FBAudienceBridge::instance();
    // True as soon as one of slots 1 to 3 lacks its Facebook or its AdMob ad, so a single gap
    // triggers the load for AD_FACEBOOK.
    auto anySlot = [&](bool video) {
        for (int i = 1; i <= 3; ++i) {
            const bool fbReady = video ? fb.FBVideoReady(i) : fb.FBInterReady(i);
            const bool amReady = video ? fb.AdmobVideoReady(i) : fb.AdmobInterReady(i);
            if (!fbReady || !amReady) return true;
        }
        return false;
    };
    for (int k = 0; k < AD_NUM; ++k) {
        if (ads.GetBannerAmount(k) > 0 && !ads.IsBannerReady(k))
            ads.PreLoadBanner(static_cast<AdType>(k));
    }
    for (int k = 0; k < AD_NUM; ++k) {
        if (ads.GetInterAmount(k) <= 0) continue;
        if (k == AD_FACEBOOK) {
            if (anySlot(false)) ads.PreLoadInter(AD_FACEBOOK);
        } else if (!ads.IsInterReady(k)) {
            ads.PreLoadInter(static_cast<AdType>(k));
        }
    }
    for (int k = 0; k < AD_NUM; ++k) {
        if (VideoAD::GetVideoAmount(k) <= 0) continue;
        if (k == AD_FACEBOOK) {
            if (anySlot(true)) VideoAD::PreLoadVideo(AD_FACEBOOK);
        } else if (!VideoAD::IsRewardVideoReady(k)) {
            VideoAD::PreLoadVideo(k);
        }
    }
}

}  // namespace VelkoLib
