/*
 * Routes ad calls by network id: AdNetworkOf turns an id into a shared bridge, which hands the
 * call to its network's set-up object or, for AppLovin's shows and loads and for Unity Ads, to the
 * SDK. A missing set-up object reads as not ready, and show or load calls on it do nothing. The
 * set-up or SDK is looked up again on each call, so the bridges hold no ad state here. Unity Ads
 * takes the Ading lock before a show, then reports the outcome by callback to InterTiming for
 * interstitials and to VideoAD for rewarded videos.
 */
#include "velkolib/ads/network_bridges.hpp"

#include <spdlog/spdlog.h>

#include <array>

#include "platform/ads/applovin_client.hpp"
#include "platform/ads/unity_ads_client.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_unit_code.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/admob_setup.hpp"
#include "velkolib/ads/applovin_setup.hpp"
#include "velkolib/ads/facebook_setup.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

namespace {
// The enable value is a number, and zero or less counts as off. It is asked for on each call
// rather than cached, so a change takes effect at the next operation.
bool Enabled(int type) { return AdBridge::instance().IsAdEnable(type) > 0; }
adsdk::applovin::AppLovin& AL() { return adsdk::applovin::AppLovin::Instance(); }
adsdk::unity::Advertisement& UA() { return adsdk::unity::Advertisement::Instance(); }
}  // namespace

// --- AdMob ---

AdmobBridge& AdmobBridge::instance() {
    // Built on first use and kept until the program ends, which is why AdNetworkOf can hold plain
    // pointers to the bridges.
    static AdmobBridge bridge;
    return bridge;
}
void AdmobBridge::Init() {
    if (auto* s = AdmobSetup::Instance()) s->Init();
}
bool AdmobBridge::BannerReady() const {
    auto* s = AdmobSetup::Instance();
    // The null test comes first, so a network whose set-up does not exist yet simply answers not
    // ready.
    return s && s->IsBannerReady();
}
void AdmobBridge::BannerShow(int yOffset) {
    // The vertical offset reaches the network only here; the Audience Network and AppLovin bridges
    // ignore theirs.
    if (auto* s = AdmobSetup::Instance()) s->ShowBanner(yOffset);
}
void AdmobBridge::RemoveBanner() {
    if (auto* s = AdmobSetup::Instance()) s->HideBanner();
}
void AdmobBridge::BannerPreLoad() {
    if (auto* s = AdmobSetup::Instance()) s->BannerPreLoad();
}
bool AdmobBridge::InterReady() const {
    auto* s = AdmobSetup::Instance();
    return s && s->IsInsterstitialReady();
}
void AdmobBridge::ShowInter() {
    if (auto* s = AdmobSetup::Instance()) s->ShowInterstitial();
}
void AdmobBridge::InterPreLoad() {
    // Loads only when no interstitial is waiting, so repeated preload calls do not request another
    // over a ready one. VideoPreLoad makes no such readiness test.
    if (auto* s = AdmobSetup::Instance(); s && !s->IsInsterstitialReady()) s->LoadInterstitial();
}
bool AdmobBridge::VideoReady() const {
    auto* s = AdmobSetup::Instance();
    // Within this bridge the Disable test guards the video calls only; banner and interstitial
    // calls go to the set-up without it.
    return s && !s->Disable() && s->IsVideoReady();
}
void AdmobBridge::ShowVideo() {
    if (auto* s = AdmobSetup::Instance(); s && !s->Disable()) s->ShowVideo();
}
void AdmobBridge::VideoPreLoad() {
    if (auto* s = AdmobSetup::Instance(); s && !s->Disable()) s->LoadVideo();
}
std::string AdmobBridge::InterAdapterName() const {
    auto* s = AdmobSetup::Instance();
    // The fallback keeps the name non-empty for callers that ask before the set-up exists.
    return s ? s->AdapterInterName() : "admob0";
}
std::string AdmobBridge::VideoAdapterName() const {
    auto* s = AdmobSetup::Instance();
    return s ? s->AdapterVideoName() : "admob0";
}

// --- Audience Network ---

FBAudienceBridge& FBAudienceBridge::instance() {
    static FBAudienceBridge bridge;
    return bridge;
}
void FBAudienceBridge::Init() {
    if (auto* s = FacebookSetup::Instance()) s->Init();
}
bool FBAudienceBridge::BannerReady() const {
    auto* s = FacebookSetup::Instance();
    // Each term guards the next: the set-up must exist before Disable can be asked, and a disabled
    // network is never asked for readiness.
    return s && !s->Disable() && s->BannerReady();
}
void FBAudienceBridge::BannerShow(int) {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->ShowBanner();
}
void FBAudienceBridge::RemoveBanner() {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->HiddenBanner();
}
bool FBAudienceBridge::InterReady() const {
    auto* s = FacebookSetup::Instance();
    return s && !s->Disable() && s->InterReady();
}
void FBAudienceBridge::ShowInter() {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->ShowInter();
}
void FBAudienceBridge::InterPreLoad() {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->LoadInter();
}
bool FBAudienceBridge::VideoReady() const {
    auto* s = FacebookSetup::Instance();
    return s && !s->Disable() && s->VideoReady();
}
void FBAudienceBridge::ShowVideo() {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->ShowVideo();
}
void FBAudienceBridge::VideoPreLoad() {
    if (auto* s = FacebookSetup::Instance(); s && !s->Disable()) s->LoadVideo();
}
bool FBAudienceBridge::FBInterReady(int i) const {
    auto* s = FacebookSetup::Instance();
    // The index is passed on unchecked, so its valid range is whatever FacebookSetup accepts.
    return s && !s->Disable() && s->FBInterReady(i);
}
bool FBAudienceBridge::FBVideoReady(int i) const {
    auto* s = FacebookSetup::Instance();
    return s && !s->Disable() && s->FBVideoReady(i);
}
bool FBAudienceBridge::AdmobInterReady(int i) const {
    auto* s = FacebookSetup::Instance();
    // Despite the name, this asks FacebookSetup, not AdmobSetup, so the answer also depends on the
    // Audience Network being enabled.
    return s && !s->Disable() && s->AdmobInterReady(i);
}
bool FBAudienceBridge::AdmobVideoReady(int i) const {
    auto* s = FacebookSetup::Instance();
    return s && !s->Disable() && s->AdmobVideoReady(i);
}

// --- AppLovin ---

ApplovinBridge& ApplovinBridge::instance() {
    static ApplovinBridge bridge;
    return bridge;
}
// Taken from the enable table rather than from AppLovinSetup, so it gives an answer even when no
// set-up object exists.
bool ApplovinBridge::Disable() const { return !Enabled(AD_APPLOVIN); }
void ApplovinBridge::Init() {
    if (auto* s = AppLovinSetup::Instance()) s->Init();
}
bool ApplovinBridge::BannerReady() const {
    auto* s = AppLovinSetup::Instance();
    // Reads a flag kept on the set-up object, whereas the interstitial and video answers below
    // come from the SDK itself.
    return s && s->bannerReady;
}
void ApplovinBridge::BannerShow(int) {
    if (Disable()) return;
    engine::Engine* e = engine::Engine::Current();
    // The width goes in before ShowAd so that the banner is shown with the current screen width.
    // Without an engine there is no screen to measure and 0 is passed.
    AL().SetAdWidth(e ? static_cast<int>(e->screenSize().x) : 0);
    AL().ShowAd(adsdk::applovin::AppLovin::AD_POSITION_CENTER,
                adsdk::applovin::AppLovin::AD_POSITION_BOTTOM);
}
void ApplovinBridge::RemoveBanner() {
    if (!Disable()) AL().HideAd();
}
// Short-circuits, so a disabled network's SDK is not touched even for a readiness question.
bool ApplovinBridge::InterReady() const { return !Disable() && AL().HasPreloadedInterstitial(); }
void ApplovinBridge::ShowInter() {
    if (!Disable()) AL().ShowInterstitial();
}
void ApplovinBridge::InterPreLoad() {
    if (!Disable()) AL().PreloadInterstitial();
}
bool ApplovinBridge::VideoReady() const { return !Disable() && AL().IsIncentInterstitialReady(); }
void ApplovinBridge::ShowVideo() {
    if (!Disable()) AL().ShowRewardedInterstitial();
}
void ApplovinBridge::VideoPreLoad() {
    if (!Disable()) AL().LoadRewardedInterstitial();
}

// --- Unity Ads ---

UnityAdsBridge& UnityAdsBridge::instance() {
    static UnityAdsBridge bridge;
    return bridge;
}
bool UnityAdsBridge::Disable() const { return !Enabled(AD_UNITY); }
void UnityAdsBridge::Init() {
    if (Disable()) return;
    spdlog::info("--unity ads init!");
    // Support is tested after the enable flag and before Initialize, so an unsupported platform
    // leaves here with the SDK uninitialised.
    if (!adsdk::unity::Advertisement::isSupported) {
        spdlog::info("--unity ads  is not Supported!");
        return;
    }
    spdlog::info("--unity ads isSupported!");
    UA().Initialize(AdUnitCode::Get("UNITY_VIDEO_ID"), false);
}
bool UnityAdsBridge::InterReady() const { return !Disable() && UA().IsReady("video"); }
void UnityAdsBridge::ShowInter() {
    if (Disable()) return;
    // Locked before Show because the SDK's callbacks may run within that call; locking afterwards
    // could undo the Unlock of a show that had already finished.
    Ading::instance().Lock();
    UA().Show("video",
              {[](adsdk::unity::ShowResult result) {
                   using adsdk::unity::ShowResult;
                   switch (result) {
                       case ShowResult::Failed:
                           spdlog::info("--unity inter fail");
                           break;
                       case ShowResult::Skipped:
                           spdlog::info("--unity The ad was skipped before reaching the end.");
                           break;
                       case ShowResult::Finished:
                           // Looked up when the ad finishes rather than captured at the show,
                           // because the InterTiming may have been destroyed in between.
                           if (InterTiming* timing = InterTiming::Instance())
                               timing->OnInterClosed();
                           Ading::instance().Unlock();
                           spdlog::info("--unity inter finished");
                           break;
                   }
               },
               [] { InterTiming::InterOpened(); }});
}
bool UnityAdsBridge::VideoReady() const {
    // Video readiness also requires a finished initialisation, which the interstitial test above
    // does not ask for.
    return !Disable() && UA().isInitialized() && UA().IsReady("rewardedVideo");
}
void UnityAdsBridge::ShowVideo() {
    if (Disable()) return;
    Ading::instance().Lock();
    UA().Show(
        "rewardedVideo",
        {[](adsdk::unity::ShowResult result) {
             using adsdk::unity::ShowResult;
             // Runs for every outcome and before the game's callbacks, so the loading display is
             // already down when they start.
             VideoAD::HideLoading();
             switch (result) {
                 case ShowResult::Failed:
                     spdlog::error("--unity video The ad failed to be shown.");
                     VideoAD::RewardVideoFail();
                     break;
                 case ShowResult::Skipped:
                     spdlog::info("--unity video The ad was skipped before reaching the end.");
                     // A skipped video earns nothing, so it takes the same path as a failed one
                     // and runs the game's fail callback.
                     VideoAD::RewardVideoFail();
                     break;
                 case ShowResult::Finished:
                     spdlog::info("--unity video finished");
                     VideoAD::RewardedVideoCallback();
                     Ading::instance().Unlock();
                     break;
             }
         },
         [] { VideoAD::VideoOpened(); }});
}

// --- inert networks ---

ChartboostBridge& ChartboostBridge::instance() {
    static ChartboostBridge bridge;
    return bridge;
}
void ChartboostBridge::Init() {
    // Init is the only call passed on; the others fall to the AdNetwork base class.
    if (auto* s = ChartboostSetup::instance()) s->Init();
}
IronsrcBridge& IronsrcBridge::instance() {
    static IronsrcBridge bridge;
    return bridge;
}
void IronsrcBridge::Init() {
    if (auto* s = IronSourceSetup::instance()) s->Init();
}
UPLTVBridge& UPLTVBridge::instance() {
    // Overrides nothing; the object exists so that the table in AdNetworkOf has an entry for this
    // id.
    static UPLTVBridge bridge;
    return bridge;
}
VungleBridge& VungleBridge::instance() {
    static VungleBridge bridge;
    return bridge;
}

// --- by network id ---

AdNetwork& AdNetworkOf(int type) {
    // gdt and bytedance have no implementation on this platform.
    static AdNetwork inert;
    // The position in this table is the network id, so the order must match the AdType values: id
    // 6 gives the Unity Ads bridge. If AD_NUM grows without a new entry here, the last slot is a
    // null pointer and the lookup below would dereference it.
    static const std::array<AdNetwork*, AD_NUM> networks = {
        &inert,                         // AD_GDT
        &AdmobBridge::instance(),       // AD_ADMOB
        &ChartboostBridge::instance(),  // AD_CHARTBOOST
        &ApplovinBridge::instance(),    // AD_APPLOVIN
        &IronsrcBridge::instance(),     // AD_IRONSRC
        &VungleBridge::instance(),      // AD_VUNGLE
        &UnityAdsBridge::instance(),    // AD_UNITY
        &FBAudienceBridge::instance(),  // AD_FACEBOOK
        &inert,                         // AD_BYTEDANCE
        &UPLTVBridge::instance(),       // AD_UPLTV
    };
    // Callers may pass an id they have not checked: -1 or AD_NUM gets the inert network instead of
    // reading outside the table.
    if (type < 0 || type >= AD_NUM) return inert;
    return *networks[static_cast<std::size_t>(type)];
}

}  // namespace VelkoLib
