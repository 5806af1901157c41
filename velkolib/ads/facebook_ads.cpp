/*
 * Runs one Audience Network slot through its cycle of create, load, show and close. InitInter and
 * InitVideo build a fresh ad object, attach callbacks and start loading; the callbacks then move
 * the loaded and showing flags that InterReady and VideoReady combine. Impressions take the Ading
 * lock and closes release it, with InterTiming and VideoAD told along the way. After a close the
 * loaded flag is false, so the next Init call can replace the used ad.
 */
#include "velkolib/ads/facebook_ads.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

namespace fan = adsdk::fan;

FacebookAds::FacebookAds(engine::GameObject* owner, std::string bannerId, std::string interId,
                         std::string videoId, std::string name)
    : BANNER_ID(std::move(bannerId)),
      INTER_ID(std::move(interId)),
      VIDEO_ID(std::move(videoId)),
      gameObject(owner),
      adName(std::move(name)) {}

// A slot may be built without an owner object; the log then shows the slot name instead.
std::string FacebookAds::OwnerName() const { return gameObject ? gameObject->name() : adName; }

// Does nothing while an ad is loaded or on screen, or when the slot has no unit id. The showing
// check matters because assigning interstitialAd destroys the previous ad object.
void FacebookAds::InitInter() {
    if (isInterLoaded || INTER_ID.empty() || interShowing) return;
    spdlog::info("--facebook inter init register name {}", OwnerName());
    interstitialAd = std::make_unique<fan::InterstitialAd>(INTER_ID);
    spdlog::info("--facebook inter begin register {}", OwnerName());
    if (gameObject) interstitialAd->Register(*gameObject);
    fan::InterstitialAd& ad = *interstitialAd;
    // The callbacks capture this, which works because the slot owns the ad and cannot be copied.
    // They are attached before LoadAd so that no result can arrive without a handler.
    ad.InterstitialAdDidLoad = [this] {
        spdlog::info("--facebook Interstitial ad loaded.{}", adName);
        isInterLoaded = true;
    };
    ad.InterstitialAdDidFailWithError = [this](const std::string& error) {
        spdlog::info("--facebook Interstitial ad failed to load with error: {} --{}", error,
                     adName);
        isInterLoaded = false;
    };
    // The impression, not the call to Show, is taken as the moment the ad opened. InterOpened
    // tells InterTiming's open watch that the ad did appear.
    ad.InterstitialAdWillLogImpression = [this] {
        spdlog::info("--facebook Interstitial ad logged impression.{}", adName);
        Ading::instance().Lock();
        InterTiming::InterOpened();
    };
    ad.InterstitialAdDidClick = [this] {
        spdlog::info("--facebook Interstitial ad clicked.{}", adName);
    };
    ad.InterstitialAdDidClose = [this] {
        spdlog::info("--facebook Interstitial ad close.{}", adName);
        if (InterTiming* timing = InterTiming::Instance()) timing->AdBreakHidden();
        isInterLoaded = false;
        interShowing = false;
        Ading::instance().Unlock();
    };
    ad.LoadAd();
}

void FacebookAds::InitVideo() {
    if (isVideoLoaded || VIDEO_ID.empty() || videoShowing) return;
    spdlog::info("--facebook video init");
    rewardedVideoAd = std::make_unique<fan::RewardedVideoAd>(VIDEO_ID);
    if (gameObject) rewardedVideoAd->Register(*gameObject);
    fan::RewardedVideoAd& ad = *rewardedVideoAd;
    ad.RewardedVideoAdDidLoad = [this] {
        spdlog::info("--facebook RewardedVideo ad loaded.{}", adName);
        isVideoLoaded = true;
    };
    ad.RewardedVideoAdDidFailWithError = [this](const std::string& error) {
        spdlog::info("--facebook RewardedVideo ad failed to load with error: {} --{}", error,
                     adName);
    };
    ad.RewardedVideoAdWillLogImpression = [this] {
        spdlog::info("--facebook RewardedVideo ad logged impression.{}", adName);
        Ading::instance().Lock();
        VideoAD::VideoOpened();
    };
    ad.RewardedVideoAdDidClick = [this] {
        spdlog::info("--facebook RewardedVideo ad clicked.{}", adName);
    };
    ad.RewardedVideoAdDidSucceed = [this] {
        spdlog::info("--facebook RewardedVideo ad DidSucceed {}", adName);
    };
    // Completion only marks the reward as earned. It is paid in the close callback, once the video
    // has left the screen.
    ad.RewardedVideoAdComplete = [this] {
        spdlog::info("--facebook RewardedVideo ad Complete {}", adName);
        isVideoLoaded = false;
        isReward = true;
    };
    ad.RewardedVideoAdDidClose = [this] {
        spdlog::info("--facebook RewardedVideo ad close {}", adName);
        // A video closed before its end is used up all the same.
        isVideoLoaded = false;
        videoShowing = false;
        // The flag is cleared before the callback runs, so one completed video pays once. A video
        // closed early never set it and pays nothing.
        if (isReward) {
            isReward = false;
            VideoAD::RewardedVideoCallback();
        }
        Ading::instance().Unlock();
    };
    ad.LoadAd();
}

void FacebookAds::ShowInter() {
    if (!InterReady() || !interstitialAd) {
        spdlog::info("--facebook inter not ready to show {}", adName);
        return;
    }
    spdlog::info("--facebook inter ready to show {}", adName);
    // The flag takes the result of Show: if the ad refuses to show, interShowing stays false and
    // the slot still counts as ready.
    interShowing = interstitialAd->Show();
}

void FacebookAds::ShowVideo() {
    if (!VideoReady() || !rewardedVideoAd) {
        spdlog::info("--facebook video not ready to show {}", adName);
        return;
    }
    spdlog::info("--facebook video ready to show {}", adName);
    // A reward belongs to the show that earned it.
    isReward = false;
    videoShowing = rewardedVideoAd->Show();
}

// Needs the ads switch on and an existing bannerView. The banner is placed 50 units above the
// bottom edge: with a screen height of 800 it goes to y = 750.
void FacebookAds::ShowBanner() {
    if (!AdsManager::instance().adsEnabled()) return;
    if (!bannerView) {
        spdlog::info("--facebook banner view null {}", adName);
        return;
    }
    engine::Engine* e = engine::Engine::Current();
    const double height = e ? e->screenSize().y : 0.0;
    spdlog::info("--facebook banner show Screen.height-50={0} AdUtility.height()={1}", height - 50,
                 fan::AdUtility::height());
    bannerView->Show(height - 50);
}

// The view is kept and moved past the bottom edge instead of being destroyed: a screen height of
// 800 gives y = 900. The ads switch is not consulted, so a banner can be hidden after ads are
// turned off.
void FacebookAds::HiddenBanner() {
    if (!bannerView) return;
    engine::Engine* e = engine::Engine::Current();
    bannerView->Show((e ? e->screenSize().y : 0.0) + 100);
}

}  // namespace VelkoLib
