#pragma once
// The mediation core: which network serves each banner and interstitial, by
// the distribution tables (built-in defaults until a download replaces them).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "velkolib/ads/ad_draw.hpp"
#include "velkolib/ads/version_ad.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

class AdsManager {
  public:
    static constexpr int kNetworks = AD_NUM;
    // The ten network names in AdType order.
    static constexpr const std::array<std::string_view, AD_NUM>& AD_NAME = VelkoLib::AD_NAME;

    // Stored-settings key of the ads switch (int; absent means on).
    static constexpr const char* ADS_ENABLED_KEY = "adsEnabled";

    // The single instance, created on first use.
    static AdsManager& instance();
    // Drops the instance (tests start from the defaults again).
    static void ResetInstance();

    // Permits the timed banner refreshes of the app frame.
    static bool bannerAutoShow;

    std::array<VersionAd, kNetworks> banners_android, inters_android;
    std::array<VersionAd, kNetworks> banners_cn, banners_en, inters_cn, inters_en;
    AdGroups bannerDict, interDict;
    AdType currBanner = AdType::AD_NONE;
    AdType currInter = AdType::AD_NONE;
    std::string currInterName = "0";

    // The ads switch: a stored setting, on by default. Videos ignore it.
    bool adsEnabled() const;
    void SetAdsEnabled(bool on);

    void InitAd();
    void SetAdValue(const std::vector<AdItem>& adData);
    void SetBannerValue(int index, const std::string& adName, int value, int group);
    void SetInterValue(int index, const std::string& adName, int value, int group);
    void GenVersionAdGroup();
    void AdEnableInit();

    const std::array<VersionAd, kNetworks>& GetCurrentBanners() const { return banners_android; }
    const std::array<VersionAd, kNetworks>& GetCurrentInters() const { return inters_android; }
    int GetBannerAmount(int type) const;
    int GetInterAmount(int type) const;
    static int GetAmountById(const std::vector<VersionAd>& list, int id);

    bool IsBannerReady(AdType type) const;
    bool IsInterReady(AdType type) const;
    bool IsBannerReady(int type) const { return IsBannerReady(static_cast<AdType>(type)); }
    bool IsInterReady(int type) const { return IsInterReady(static_cast<AdType>(type)); }
    // Any network interstitial-ready with interstitial weight > 0.
    bool IsInterReady() const;
    bool IsInterGroupReady(const std::string& key) const;
    bool IsInterGroup1Ready() const { return IsInterGroupReady("1"); }
    bool IsInterGroup2Ready() const { return IsInterGroupReady("2"); }
    bool IsInterGroup3Ready() const { return IsInterGroupReady("3"); }

    AdType GenBanner();
    AdType GenInter();
    AdType GenBannerSub(const std::vector<VersionAd>& list);
    AdType GenInterSub(const std::vector<VersionAd>& list);

    void ShowADBanner(BannerAlign by = BannerAlign::BOTTOM_Y_0);
    void RemoveADBanner();
    void ShowADInter();
    void PreLoadBanner(AdType type);
    void PreLoadInter(AdType type);
    void PreLoadInter();

    // Runs a network's initialiser (the InitAd / AdEnableInit map).
    static void InitNetwork(int type);

  private:
    AdsManager();
};

}  // namespace VelkoLib
