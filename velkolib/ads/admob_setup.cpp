/*
 * Runs the main AdMob network as a single engine component. Start initialises the SDK, while Init,
 * once the network is switched on, prepares the banner, requests an interstitial and attaches
 * handlers to the shared video object. Banner and interstitial are owned here and report back
 * through handlers that capture this; the video object is global, so OnDestroy has to detach them.
 * A video reward travels from the rewarded and closed events through HandOverReward to Update,
 * which makes the callback on a later frame.
 */
#include "velkolib/ads/admob_setup.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

#include "platform/engine/engine.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_unit_code.hpp"
#include "velkolib/ads/adapter_name.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

namespace admob = adsdk::admob;

AdmobSetup* AdmobSetup::instance_ = nullptr;

void AdmobSetup::Awake() {
    // The first component keeps the role; a second one marks itself and asks to be destroyed,
    // leaving instance_ untouched.
    if (instance_ && instance_ != this) {
        duplicate_ = true;
        engine().Destroy(*this);
        return;
    }
    instance_ = this;
}

void AdmobSetup::OnDestroy() {
    // A duplicate must not clear the handlers, since they belong to the component that is still in
    // charge.
    if (instance_ != this) return;
    instance_ = nullptr;
    // The shared video object outlives this component: drop its handlers.
    admob::RewardBasedVideoAd& video = admob::RewardBasedVideoAd::Instance();
    video.OnAdLoaded = nullptr;
    video.OnAdFailedToLoad = nullptr;
    video.OnAdOpening = nullptr;
    video.OnAdStarted = nullptr;
    video.OnAdRewarded = nullptr;
    video.OnAdClosed = nullptr;
    video.OnAdLeavingApplication = nullptr;
}

void AdmobSetup::Start() {
    // A duplicate that still gets this far does not initialise the SDK a second time.
    if (duplicate_) return;
    spdlog::info("--Admob Initialize");
    admob::Initialize(AdUnitCode::Get("ADMOB_APP_ID"));
}

// The switch is read from the bridge on each call, so a change there takes effect without another
// Init.
bool AdmobSetup::Disable() const { return AdBridge::instance().IsAdEnable(AD_ADMOB) == 0; }

void AdmobSetup::Init() {
    // initialised_ is set only past this check, so a call made while the network is off does not
    // use up the one initialisation, and Init works once it is switched on.
    if (Disable() || initialised_) return;
    initialised_ = true;
    BannerInit();
    InterRequest();
    AdmobVideoSetup();
}

void AdmobSetup::BannerInit(int) {
    const std::string unit = AdUnitCode::Get("ADMOB_BANNER_ID");
    if (Disable() || AdUnitCode::IsPlaceholder(unit)) return;
    spdlog::info("--admob  banner init {}", unit);
    // Our screens are mdpi-equivalent: 160 dpi, one pixel per density point.
    const int width = static_cast<int>(engine().screenSize().x);
    const float dpi = 160.0f;
    // The density figures serve the log line alone; the banner uses the fixed Banner size. With
    // 160 dpi r is 1, and the logged width equals the screen width.
    const int r = static_cast<int>(std::lround(dpi / 160.0f));
    spdlog::info("--admob screen width {0},dpi {1},roundtoint {2},banner width {3}", width, dpi, r,
                 r == 0 ? 0 : width / r);
    bannerView =
        std::make_unique<admob::BannerView>(unit, admob::AdSize::Banner, admob::AdPosition::Bottom);
    // bannerReady follows the latest load event, so a failed load after a good one makes the
    // banner count as not ready again.
    bannerView->OnAdLoaded = [this] {
        spdlog::info("--Admob banner OnAdLoaded event received.");
        bannerReady = true;
    };
    bannerView->OnAdFailedToLoad = [this](const std::string& message) {
        spdlog::info("-- Admob banner Failed to load: {}", message);
        bannerReady = false;
    };
}

void AdmobSetup::BannerPreLoad() {
    if (bannerView && !bannerReady) {
        spdlog::info("--admob load banner");
        bannerView->LoadAd(admob::AdRequest{});
    }
}

void AdmobSetup::ShowBanner(int) {
    const std::string unit = AdUnitCode::Get("ADMOB_BANNER_ID");
    if (Disable() || !AdsManager::instance().adsEnabled() || AdUnitCode::IsPlaceholder(unit))
        return;
    if (bannerView && !bannerReady) {
        spdlog::info("--admob load banner");
        bannerView->LoadAd(admob::AdRequest{});
    }
    spdlog::info("--admob banner show");
    if (!bannerView) BannerInit();
    if (bannerView) bannerView->Show();
}

void AdmobSetup::HideBanner() {
    // While the network is off the banner is left as it is, so a banner on screen has to be hidden
    // before switching off.
    if (Disable()) return;
    if (!bannerView) {
        spdlog::info("--admob banner null,can not hide");
        return;
    }
    spdlog::info("--admob banner hide");
    bannerView->Hide();
}

bool AdmobSetup::IsBannerReady() const { return !Disable() && bannerReady; }

void AdmobSetup::InterRequest() {
    if (Disable()) return;
    if (interShowing) {
        spdlog::info("--admob interstitial on screen, not replaced");
        return;
    }
    // Reached only with no interstitial on screen, so an ad that is loaded or loading is what gets
    // dropped here.
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<admob::InterstitialAd>(AdUnitCode::Get("ADMOB_INTER_ID"));
    admob::InterstitialAd& ad = *interstitial;
    ad.OnAdLoaded = [&ad] {
        if (auto adapter = ad.MediationAdapterClassName()) {
            spdlog::info("--Admob Inter OnAdLoaded event received. Adapter is {0}", *adapter);
        } else {
            spdlog::info("--Admob Inter OnAdLoaded event received. Adapter null,should be admob");
        }
    };
    ad.OnAdFailedToLoad = [](const std::string& message) {
        spdlog::info("--Admob Interstitial Failed to load: {}", message);
    };
    ad.OnAdOpening = [this] {
        spdlog::info("--Admob Interstitial opening ");
        interShowing = true;
        Ading::instance().Lock();
        InterTiming::InterOpened();
    };
    ad.OnAdClosed = [this] {
        spdlog::info("--Admob Inter OnClosed event received.");
        // InterRequest at the end of this handler refuses to run while interShowing is set, so the
        // flag falls first.
        interShowing = false;
        if (InterTiming* timing = InterTiming::Instance()) timing->AdBreakHidden();
        Ading::instance().Unlock();
        InterRequest();  // the next one loads at once
    };
    ad.LoadAd(admob::AdRequest{});
}

void AdmobSetup::LoadInterstitial() {
    if (Disable() || IsInsterstitialReady()) return;
    spdlog::info("--admob load interstitial");
    InterRequest();
}

bool AdmobSetup::IsInsterstitialReady() const {
    // Disable comes first, so a loaded ad counts as not ready once the network is switched off.
    return !Disable() && interstitial && interstitial->IsLoaded();
}

void AdmobSetup::ShowInterstitial() {
    if (!Disable() && interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdmobSetup::AdmobVideoSetup() {
    admob::RewardBasedVideoAd& video = admob::RewardBasedVideoAd::Instance();
    // Assigning replaces the previous handlers, so repeating the setup does not stack them up. The
    // lambda can keep a reference because the video object is shared and is not replaced here.
    video.OnAdLoaded = [&video] {
        if (auto adapter = video.MediationAdapterClassName()) {
            spdlog::info("--Admob video HandleRewardBasedVideoLoaded, Adapter is {0}", *adapter);
        } else {
            spdlog::info("--Admob video HandleRewardBasedVideoLoaded, adapter null,should admob");
        }
    };
    video.OnAdFailedToLoad = [](const std::string&) {
        spdlog::info("--Admob HandleRewardBasedVideoFailedToLoad");
    };
    video.OnAdOpening = [this] { HandleRewardBasedVideoOpened(); };
    video.OnAdStarted = [] { spdlog::info("--Admob HandleRewardBasedVideoStarted"); };
    video.OnAdRewarded = [this](const admob::Reward& reward) {
        HandleRewardBasedVideoRewarded(reward);
    };
    video.OnAdClosed = [this] { HandleRewardBasedVideoClosed(); };
    video.OnAdLeavingApplication = [] {
        spdlog::info("--Admob HandleRewardBasedVideoLeftApplication");
    };
    admobReward = false;
    admobShowFinished = false;
}

void AdmobSetup::LoadVideo() {
    // The one video object is reused for each load, so loading now would disturb the show in
    // progress.
    if (videoShowing) {
        spdlog::info("--admob video on screen, not reloaded");
        return;
    }
    admob::RewardBasedVideoAd::Instance().LoadAd(admob::AdRequest{},
                                                 AdUnitCode::Get("ADMOB_VIDEO_ID"));
}

bool AdmobSetup::IsVideoReady() const { return admob::RewardBasedVideoAd::Instance().IsLoaded(); }

void AdmobSetup::ShowVideo() { admob::RewardBasedVideoAd::Instance().Show(); }

std::string AdmobSetup::AdapterInterName() const {
    return AdapterShortName(interstitial ? interstitial->MediationAdapterClassName()
                                         : std::nullopt);
}

std::string AdmobSetup::AdapterVideoName() const {
    // There is no null check as for the interstitial, because the shared object is reached by
    // reference.
    return AdapterShortName(admob::RewardBasedVideoAd::Instance().MediationAdapterClassName());
}

void AdmobSetup::HandleRewardBasedVideoRewarded(const admob::Reward& reward) {
    spdlog::info("--Admob User rewarded with: {} {}", reward.Amount, reward.Type);
    admobShowFinished = true;
    // Whichever event comes second completes the pair. Rewarded first: admobClosed is false, so
    // nothing happens until the close. Closed first: admobClosed is already true, and the reward
    // is handed over here.
    if (admobClosed) HandOverReward();
}

void AdmobSetup::HandleRewardBasedVideoOpened() {
    spdlog::info("--Admob HandleRewardBasedVideoOpened");
    videoShowing = true;
    // The hand-over belongs to this show: nothing left from an earlier one counts.
    admobShowFinished = false;
    // Needed after a video closed without a reward: admobClosed stayed true, and the next reward
    // would otherwise be handed over before its own close.
    admobClosed = false;
    Ading::instance().Lock();
    VideoAD::VideoOpened();
}

void AdmobSetup::HandleRewardBasedVideoClosed() {
    spdlog::info("--Admob HandleRewardBasedVideoClosed");
    videoShowing = false;
    admobClosed = true;
    // A video closed early has no rewarded event yet, so nothing is handed over.
    if (admobShowFinished) HandOverReward();
    Ading::instance().Unlock();
}

void AdmobSetup::HandOverReward() {
    admobReward = true;
    // Both halves are reset, so a repeated close event for the same show cannot hand over a second
    // reward.
    admobShowFinished = false;
    admobClosed = false;
    // The events may come after this frame's update: the next frame pays out.
    engine().WakeWithin(0.0);
}

void AdmobSetup::Update() {
    if (!admobReward) return;
    // Cleared before the callback runs, so one hand-over leads to one payment even if the callback
    // starts another video.
    admobReward = false;
    spdlog::info("--Admob video reward exe call back");
    VideoAD::RewardedVideoCallback();
}

}  // namespace VelkoLib
