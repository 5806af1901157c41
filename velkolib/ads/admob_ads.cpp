/*
 * Takes one backup slot's banner, interstitial and rewarded video through load, show and close.
 * The constructor prepares the banner without loading it and requests the other two at once;
 * BannerPreLoad or ShowBanner starts the banner load. Each interstitial or video request builds a
 * new object with its own handlers, and the close event requests the successor. Opening and
 * closing also drive the shared Ading flag. The handlers capture this, so the slot must stay at
 * its address and outlive the events.
 */
#include "velkolib/ads/admob_ads.hpp"

#include <spdlog/spdlog.h>

#include "velkolib/ads/ad_unit_code.hpp"
#include "velkolib/ads/adapter_name.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

namespace admob = adsdk::admob;

AdmobAds::AdmobAds(std::string bannerId, std::string interId, std::string videoId, std::string name)
    : _bannerId(std::move(bannerId)),
      _interId(std::move(interId)),
      _videoId(std::move(videoId)),
      adName(std::move(name)) {
    BannerInit();
    InterRequest();
    VideoRequest();
}

void AdmobAds::BannerInit() {
    // A switched-off unit leaves bannerView null, which makes the later load, show and hide calls
    // do nothing.
    if (AdUnitCode::IsPlaceholder(_bannerId)) return;
    bannerView = std::make_unique<admob::BannerView>(_bannerId, admob::AdSize::Banner,
                                                     admob::AdPosition::Bottom);
    bannerView->OnAdLoaded = [this] {
        spdlog::info("--Admob banner OnAdLoaded event received.{}", Tail());
        bannerReady = true;
    };
    bannerView->OnAdFailedToLoad = [this](const std::string& message) {
        spdlog::info("-- Admob banner Failed to load: {}{}", message, Tail());
        bannerReady = false;
    };
}

void AdmobAds::BannerPreLoad() {
    if (bannerView && !bannerReady) {
        spdlog::info("--admob load banner{}", Tail());
        bannerView->LoadAd(admob::AdRequest{});
    }
}

// The offset is ignored; the view was created at the bottom position.
void AdmobAds::ShowBanner(int) {
    if (!bannerView) return;
    if (!bannerReady) bannerView->LoadAd(admob::AdRequest{});
    spdlog::info("--admob banner show{}", Tail());
    bannerView->Show();
}

void AdmobAds::HideBanner() {
    if (!bannerView) {
        spdlog::info("--admob banner null,can not hide{}", Tail());
        return;
    }
    spdlog::info("--admob banner hide{}", Tail());
    bannerView->Hide();
}

void AdmobAds::InterRequest() {
    if (AdUnitCode::IsPlaceholder(_interId)) return;
    if (interShowing) {
        spdlog::info("--admob interstitial on screen, not replaced{}", Tail());
        return;
    }
    // The old ad is released explicitly before the assignment below deletes its object.
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<admob::InterstitialAd>(_interId);
    admob::InterstitialAd& ad = *interstitial;
    // The handler belongs to the ad it refers to, and the ad lives on the heap, so the reference
    // holds for as long as the handler does.
    ad.OnAdLoaded = [this, &ad] {
        if (auto adapter = ad.MediationAdapterClassName()) {
            spdlog::info("--Admob Inter OnAdLoaded event received. Adapter is {0}{1}", *adapter,
                         Tail());
        } else {
            spdlog::info("--Admob Inter OnAdLoaded event received. Adapter null,should be admob{}",
                         Tail());
        }
    };
    ad.OnAdFailedToLoad = [this](const std::string& message) {
        spdlog::info("--Admob Interstitial Failed to load: {}{}", message, Tail());
    };
    ad.OnAdOpening = [this] {
        spdlog::info("--Admob Interstitial opening {}", Tail());
        interShowing = true;
        // Paired with Unlock in the close handler; without the close event the flag would stay
        // set.
        Ading::instance().Lock();
        InterTiming::InterOpened();
    };
    ad.OnAdClosed = [this] {
        spdlog::info("--Admob Inter OnClosed event received.{}", Tail());
        // Must be cleared before InterRequest below, which otherwise takes the ad for still
        // showing and returns without loading the next one.
        interShowing = false;
        if (InterTiming* timing = InterTiming::Instance()) timing->AdBreakHidden();
        Ading::instance().Unlock();
        InterRequest();
    };
    ad.LoadAd(admob::AdRequest{});
}

void AdmobAds::LoadInterstitial() {
    // Only a loaded ad stops the request, so after a failed load this starts over with a new
    // object.
    if (IsInsterstitialReady()) return;
    spdlog::info("--admob load interstitial{}", Tail());
    InterRequest();
}

bool AdmobAds::IsInsterstitialReady() const { return interstitial && interstitial->IsLoaded(); }

void AdmobAds::ShowInterstitial() {
    if (IsInsterstitialReady()) interstitial->Show();
}

void AdmobAds::VideoRequest() {
    if (AdUnitCode::IsPlaceholder(_videoId)) return;
    if (videoShowing) {
        spdlog::info("--admob video on screen, not replaced{}", Tail());
        return;
    }
    rewardedVideo = std::make_unique<admob::RewardedAd>(_videoId);
    admob::RewardedAd& ad = *rewardedVideo;
    ad.OnAdLoaded = [this, &ad] {
        if (auto adapter = ad.MediationAdapterClassName()) {
            spdlog::info("--Admob video HandleRewardBasedVideoLoaded, Adapter is {0}{1}", *adapter,
                         Tail());
        } else {
            spdlog::info("--Admob video HandleRewardBasedVideoLoaded, adapter null,should admob{}",
                         Tail());
        }
    };
    ad.OnAdFailedToLoad = [this](const std::string&) {
        spdlog::info("--Admob HandleRewardBasedVideoFailedToLoad{}", Tail());
    };
    ad.OnAdOpening = [this] {
        spdlog::info("--Admob HandleRewardBasedVideoOpened{}", Tail());
        videoShowing = true;
        Ading::instance().Lock();
        VideoAD::VideoOpened();
    };
    // The reward is paid from inside this event, without waiting for the close. AdmobSetup, by
    // contrast, pairs both events and pays in its Update.
    ad.OnUserEarnedReward = [this](const admob::Reward& reward) {
        spdlog::info("--Admob User rewarded with: {} {}{}", reward.Amount, reward.Type, Tail());
        VideoAD::RewardedVideoCallback();
    };
    ad.OnAdClosed = [this] {
        spdlog::info("--Admob HandleRewardBasedVideoClosed{}", Tail());
        // As with the interstitial, the flag has to fall before VideoRequest, or no successor is
        // loaded.
        videoShowing = false;
        Ading::instance().Unlock();
        VideoRequest();
    };
    ad.LoadAd(admob::AdRequest{});
}

void AdmobAds::LoadVideo() {
    if (!IsVideoReady()) VideoRequest();
}

bool AdmobAds::IsVideoReady() const { return rewardedVideo && rewardedVideo->IsLoaded(); }

// Does nothing when no video is loaded, so callers that need an ad on screen check IsVideoReady
// first.
void AdmobAds::ShowVideo() {
    if (IsVideoReady()) rewardedVideo->Show();
}

std::string AdmobAds::AdapterInterName() const {
    // A missing ad and an ad without an adapter both give "admob0".
    return AdapterShortName(interstitial ? interstitial->MediationAdapterClassName()
                                         : std::nullopt);
}

std::string AdmobAds::AdapterVideoName() const {
    return AdapterShortName(rewardedVideo ? rewardedVideo->MediationAdapterClassName()
                                          : std::nullopt);
}

}  // namespace VelkoLib
