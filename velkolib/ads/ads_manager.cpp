/*
 * Decides which network serves a banner or an interstitial and passes the request to it through
 * AdNetworkOf. Weights and groups start from built-in tables and can be overwritten by SetAdValue.
 * The draws work on bannerDict and interDict, which are grouped from those tables, so
 * GenVersionAdGroup has to follow each table change. Showing and preloading first check the stored
 * ads switch, and turning that off also removes the banners.
 */
#include "velkolib/ads/ads_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/ad_network.hpp"
#include "velkolib/ads/ad_table.hpp"
#include "velkolib/ads/ad_type_name.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/ads/video_amount.hpp"
#include "velkolib/analytics/track_event.hpp"

namespace VelkoLib {

bool AdsManager::bannerAutoShow = true;

namespace {
std::unique_ptr<AdsManager>& Slot() {
    static std::unique_ptr<AdsManager> slot;
    return slot;
}

// Positions are AdType values, as DefaultAdTable pairs entry k with network k.
constexpr int kBannerWeights[AD_NUM] = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kBannerGroups[AD_NUM] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int kInterWeights[AD_NUM] = {0, 100, 0, 0, 0, 0, 0, 100, 0, 0};
// With the weights above, networks 1 and 7 take part by default, in groups 2 and 1.
constexpr int kInterGroups[AD_NUM] = {1, 2, 3, 3, 2, 3, 2, 1, 1, 1};

// The networks that have a banner to hide.
constexpr int kBannerNetworks[] = {AD_ADMOB, AD_APPLOVIN, AD_FACEBOOK, AD_UPLTV};

// A chosen banner network: its log line and the banners hidden before it shows.
struct BannerChoice {
    int network;
    // Null means that the choice is not logged.
    const char* log;
    // Unused places hold AD_NONE and are skipped.
    std::array<int, 4> hideFirst;
};
// A network that itself has a removable banner lists the other three; AD_IRONSRC is not in
// kBannerNetworks, so its row lists all four.
constexpr BannerChoice kBannerChoices[] = {
    {AD_ADMOB, "banner admob", {AD_APPLOVIN, AD_FACEBOOK, AD_UPLTV, AD_NONE}},
    {AD_APPLOVIN, "banner applovin", {AD_ADMOB, AD_FACEBOOK, AD_UPLTV, AD_NONE}},
    {AD_IRONSRC, "banner ironsrc", {AD_ADMOB, AD_APPLOVIN, AD_FACEBOOK, AD_UPLTV}},
    {AD_FACEBOOK, nullptr, {AD_APPLOVIN, AD_ADMOB, AD_UPLTV, AD_NONE}},
    {AD_UPLTV, nullptr, {AD_APPLOVIN, AD_ADMOB, AD_FACEBOOK, AD_NONE}},
};
}  // namespace

AdsManager& AdsManager::instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new AdsManager());
    return *slot;
}

void AdsManager::ResetInstance() {
    Slot().reset();
    // The flag is static and would otherwise keep its value across the reset.
    bannerAutoShow = true;
}

AdsManager::AdsManager() {
    banners_android = DefaultAdTable(kBannerWeights, kBannerGroups);
    inters_android = DefaultAdTable(kInterWeights, kInterGroups);
    banners_cn = banners_en = banners_android;
    inters_cn = inters_en = inters_android;
    AdBridge::instance();
    GenVersionAdGroup();
}

bool AdsManager::adsEnabled() const {
    engine::Engine* e = engine::Engine::Current();
    // Without an engine or a stored choice, ads count as enabled.
    if (!e || !e->prefs().HasKey(ADS_ENABLED_KEY)) return true;
    return e->prefs().GetInt(ADS_ENABLED_KEY) != 0;
}

void AdsManager::SetAdsEnabled(bool on) {
    if (engine::Engine* e = engine::Engine::Current())
        e->prefs().SetInt(ADS_ENABLED_KEY, on ? 1 : 0);
    if (!on) RemoveADBanner();
}

void AdsManager::InitNetwork(int type) { AdNetworkOf(type).Init(); }

void AdsManager::InitAd() {
    for (int k = 0; k < AD_NUM; ++k) {
        // Networks still off here can be initialised later by AdEnableInit.
        if (AdBridge::instance().IsAdEnable(k) > 0) InitNetwork(k);
    }
}

void AdsManager::SetAdValue(const std::vector<AdItem>& adData) {
    if (adData.empty()) {
        spdlog::warn("--ad distribution without records, tables unchanged");
        return;
    }
    // Only the first record is applied; further ones are ignored.
    const AdItem& item = adData.front();
    for (const VersionAd& e : item.banners) SetBannerValue(e.i, e.n, e.a, e.g);
    for (const VersionAd& e : item.inters) SetInterValue(e.i, e.n, e.a, e.g);
    for (const VersionAd& e : item.videos)
        VideoAmount::instance().SetVideoValue(e.i, e.n, e.a, e.g);
    // Regrouping waits until all entries are written, so that the dictionaries reflect the whole
    // record, and it comes before networks are switched on.
    GenVersionAdGroup();
    if (VideoAD* video = VideoAD::instance()) video->GenVersionAdGroup();
    AdEnableInit();
}

void AdsManager::SetBannerValue(int index, const std::string& adName, int value, int group) {
    SetAdTableValue(banners_android, index, adName, value, group, "banner");
}

void AdsManager::SetInterValue(int index, const std::string& adName, int value, int group) {
    SetAdTableValue(inters_android, index, adName, value, group, "inter");
}

void AdsManager::GenVersionAdGroup() {
    bannerDict = GroupByKey(banners_android);
    interDict = GroupByKey(inters_android);
}

void AdsManager::AdEnableInit() {
    AdBridge& bridge = AdBridge::instance();
    for (const VersionAd& entry : inters_android) {
        // Only interstitial weights switch a network on; a positive banner or video weight alone
        // does not. Networks already on are skipped, so they are not initialised again.
        if (entry.a > 0 && IsKnownNetwork(entry.i) && bridge.IsAdEnable(entry.i) == 0) {
            // The switch has to be set before the initialisation: AdmobSetup::Init, for one,
            // returns at once while its network is off.
            bridge.SetAdEnable(entry.i);
            InitNetwork(entry.i);
        }
    }
}

int AdsManager::GetBannerAmount(int type) const {
    return VelkoLib::GetAmountById(banners_android, type);
}

int AdsManager::GetInterAmount(int type) const {
    return VelkoLib::GetAmountById(inters_android, type);
}

int AdsManager::GetAmountById(const std::vector<VersionAd>& list, int id) {
    return VelkoLib::GetAmountById(list, id);
}

bool AdsManager::IsBannerReady(AdType type) const { return AdNetworkOf(type).BannerReady(); }

bool AdsManager::IsInterReady(AdType type) const { return AdNetworkOf(type).InterReady(); }

bool AdsManager::IsInterReady() const {
    for (int k = 0; k < AD_NUM; ++k) {
        // A loaded ad does not count if its network has weight 0.
        if (IsInterReady(static_cast<AdType>(k)) && GetInterAmount(k) > 0) return true;
    }
    return false;
}

bool AdsManager::IsInterGroupReady(const std::string& key) const {
    auto it = interDict.find(key);
    // An unknown group key simply means not ready.
    if (it == interDict.end()) return false;
    for (const VersionAd& e : it->second) {
        if (e.a > 0 && IsInterReady(static_cast<AdType>(e.i))) return true;
    }
    return false;
}

AdType AdsManager::GenBanner() {
    // Readiness is asked through the lambda at the time of the draw, so the dictionary itself
    // holds just the weights and groups.
    return static_cast<AdType>(DrawOverGroups(
        bannerDict, [this](int id) { return IsBannerReady(static_cast<AdType>(id)); }, EngineDraw,
        kBannerDrawLog));
}

AdType AdsManager::GenInter() {
    return static_cast<AdType>(DrawOverGroups(
        interDict, [this](int id) { return IsInterReady(static_cast<AdType>(id)); }, EngineDraw,
        kInterDrawLog));
}

AdType AdsManager::GenBannerSub(const std::vector<VersionAd>& list) {
    return static_cast<AdType>(DrawInGroup(
        list, [this](int id) { return IsBannerReady(static_cast<AdType>(id)); }, EngineDraw,
        kBannerDrawLog));
}

AdType AdsManager::GenInterSub(const std::vector<VersionAd>& list) {
    return static_cast<AdType>(DrawInGroup(
        list, [this](int id) { return IsInterReady(static_cast<AdType>(id)); }, EngineDraw,
        kInterDrawLog));
}

void AdsManager::ShowADBanner(BannerAlign by) {
    if (!adsEnabled()) {
        RemoveADBanner();
        return;
    }
    // BOTTOM_Y_15 gives -15, other alignments give 0.
    const int yOffset = by == BannerAlign::BOTTOM_Y_15 ? -15 : 0;
    currBanner = GenBanner();
    const auto choice =
        std::find_if(std::begin(kBannerChoices), std::end(kBannerChoices),
                     [&](const BannerChoice& c) { return c.network == currBanner; });
    // AD_NONE has no row either, so when no network was drawn, the banner already on screen stays.
    if (choice == std::end(kBannerChoices)) return;
    if (choice->log) spdlog::info("{}", choice->log);
    // The rivals go first so that two banners do not overlap: for AD_FACEBOOK, those of
    // AD_APPLOVIN, AD_ADMOB and AD_UPLTV are removed, then its own is shown.
    for (int other : choice->hideFirst) {
        if (other != AD_NONE) AdNetworkOf(other).RemoveBanner();
    }
    AdNetworkOf(currBanner).BannerShow(yOffset);
}

void AdsManager::RemoveADBanner() {
    spdlog::info("--ads remove banner");
    // Needs no record of what is showing, because it asks each banner network in turn.
    for (int network : kBannerNetworks) AdNetworkOf(network).RemoveBanner();
}

void AdsManager::ShowADInter() {
    if (!adsEnabled()) return;
    currInter = GenInter();
    // With nothing drawn, the name of the previous interstitial stays and no show is tracked.
    if (currInter == AD_NONE) return;
    currInterName = AdTypeShortCode(currInter);
    // Tracked before the network is asked to show, so the event counts the attempt and not a
    // confirmed opening.
    TrackEvent::TrackInterShow(currInter);
    AdNetworkOf(currInter).ShowInter();
}

void AdsManager::PreLoadBanner(AdType type) {
    if (adsEnabled()) AdNetworkOf(type).BannerPreLoad();
}

void AdsManager::PreLoadInter(AdType type) {
    if (adsEnabled()) AdNetworkOf(type).InterPreLoad();
}

void AdsManager::PreLoadInter() {
    if (!adsEnabled()) return;
    spdlog::info("--start preload inter");
    // Asks each network regardless of weight and readiness, unlike
    // AdRequestTimer::CheckAndPreload, which filters by both.
    for (int k = 0; k < AD_NUM; ++k) PreLoadInter(static_cast<AdType>(k));
}

}  // namespace VelkoLib
