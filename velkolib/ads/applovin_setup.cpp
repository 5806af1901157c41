/*
 * Connects the AppLovin client to the ad state shared by the library. AppLovinSetup registers a
 * listener, starts the SDK and then works from text events: interstitial events lock or unlock
 * Ading and inform InterTiming, rewarded events go to VideoAD, and a loaded banner sets
 * bannerReady. Its Init runs once until OnDestroy clears isSetup. The ironSource and Chartboost
 * components keep the same instance and isSetup bookkeeping but call no SDK here, and BannerShow
 * asks AdsManager for a bottom banner at scene start.
 */
#include "velkolib/ads/applovin_setup.hpp"

#include <spdlog/spdlog.h>

#include "platform/ads/applovin_client.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"

namespace VelkoLib {

namespace applovin = adsdk::applovin;

AppLovinSetup* AppLovinSetup::instance_ = nullptr;
bool AppLovinSetup::isSetup = false;
IronSourceSetup* IronSourceSetup::instance_ = nullptr;
bool IronSourceSetup::isSetup = false;
ChartboostSetup* ChartboostSetup::instance_ = nullptr;
bool ChartboostSetup::isSetup = false;

namespace {
bool Has(const std::string& ev, const char* key) { return ev.find(key) != std::string::npos; }
}  // namespace

void AppLovinSetup::Awake() {
    if (instance_ && instance_ != this) {
        engine().Destroy(*this);
        return;
    }
    instance_ = this;
}

// A duplicate removed by Awake also ends up here, so the check keeps it from clearing the live
// component's state. The live one must take its listener back, because the lambda given in Init
// holds this.
void AppLovinSetup::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    isSetup = false;
    applovin::AppLovin::Instance().SetUnityAdListener("", nullptr);
}

bool AppLovinSetup::Disable() const { return AdBridge::instance().IsAdEnable(AD_APPLOVIN) == 0; }

// The listener goes in before InitializeSdk so that an event raised during start-up already has a
// receiver. isSetup is set last and turns later calls into no-ops.
void AppLovinSetup::Init() {
    if (Disable() || isSetup) return;
    spdlog::info("--applovin init!");
    applovin::AppLovin& sdk = applovin::AppLovin::Instance();
    sdk.SetUnityAdListener(gameObject().name(),
                           [this](const std::string& ev) { onAppLovinEventReceived(ev); });
    sdk.InitializeSdk();
    spdlog::info("--applovin setup name {}", gameObject().name());
    sdk.LoadRewardedInterstitial();
    isSetup = true;
}

// Matches by substring, so an event may carry extra text around its key. Banner, interstitial and
// rewarded keys are tested in three separate chains, and within a chain the first match wins.
void AppLovinSetup::onAppLovinEventReceived(const std::string& ev) {
    spdlog::info("--applovin event {}", ev);
    if (Has(ev, "LOADEDBANNER")) {
        spdlog::info("--applovin LOADEDBANNER");
        bannerReady = true;
    } else if (Has(ev, "LOADBANNERFAILED")) {
        spdlog::info("--applovin LOADBANNERFAILED");
    } else if (Has(ev, "HIDDENBANNER")) {
        spdlog::info("--applovin HIDDENBANNER");
    } else if (Has(ev, "DISPLAYEDBANNER")) {
        spdlog::info("--applovin DISPLAYEDBANNER");
    }

    if (Has(ev, "DISPLAYEDINTER")) {
        spdlog::info("--applovin DISPLAYEDINTER");
        Ading::instance().Lock();
        InterTiming::InterOpened();
    } else if (Has(ev, "HIDDENINTER")) {
        spdlog::info("--applovin HIDDENINTER");
        // The break screen is closed before Ading is unlocked, and only then is the next
        // interstitial requested.
        if (InterTiming* timing = InterTiming::Instance()) timing->AdBreakHidden();
        Ading::instance().Unlock();
        applovin::AppLovin::Instance().PreloadInterstitial();
    } else if (Has(ev, "LOADEDINTER")) {
        spdlog::info("--applovin LOADEDINTER successfully");
    } else if (ev == "LOADINTERFAILED") {
        spdlog::info("--applovin LOADINTERFAILED");
    }

    if (Has(ev, "REWARDAPPROVEDINFO")) {
        spdlog::info("--applovin REWARDAPPROVEDINFO");
        VideoAD::RewardedVideoCallback();
    } else if (Has(ev, "LOADEDREWARDED")) {
        spdlog::info("--applovin LOADEDREWARDED");
    } else if (Has(ev, "LOADREWARDEDFAILED")) {
        spdlog::info("--applovin LOADREWARDEDFAILED");
        VideoAD::HideLoading();
    } else if (Has(ev, "DISPLAYEDREWARDED")) {
        spdlog::info("--applovin DISPLAYEDREWARDED");
        VideoAD::VideoOpened();
    } else if (Has(ev, "HIDDENREWARDED")) {
        // The next video is requested as soon as this one closes. The reward does not depend on
        // this event; it comes with REWARDAPPROVEDINFO.
        applovin::AppLovin::Instance().LoadRewardedInterstitial();
        VideoAD::HideLoading();
        spdlog::info("--applovin HIDDENREWARDED");
    }
}

// --- ironSource, Chartboost ---

void IronSourceSetup::Awake() { instance_ = this; }
// Awake lets a newer component take over the pointer, so an older one being destroyed must leave
// it alone. isSetup is kept, and a later component's Init then returns at once.
void IronSourceSetup::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
bool IronSourceSetup::Disable() const { return AdBridge::instance().IsAdEnable(AD_IRONSRC) == 0; }
void IronSourceSetup::Init() {
    if (Disable() || isSetup) return;
    spdlog::info("--ironsrc init!");
    isSetup = true;
}
void IronSourceSetup::OnApplicationPause(bool) {
    if (!Disable()) spdlog::info("--ironsrc onApplicationPause");
}

void ChartboostSetup::Awake() { instance_ = this; }
void ChartboostSetup::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}
bool ChartboostSetup::Disable() const {
    return AdBridge::instance().IsAdEnable(AD_CHARTBOOST) == 0;
}
void ChartboostSetup::Init() {
    if (Disable() || isSetup) return;
    isSetup = true;
}

// --- banner on scene start ---

void BannerShow::Awake() { AdsManager::instance(); }
void BannerShow::Start() { AdsManager::instance().ShowADBanner(BannerAlign::BOTTOM_Y_0); }

}  // namespace VelkoLib
