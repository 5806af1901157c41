#pragma once
// Distribution entries of the ad tables and the downloaded distribution record.
#include <string>
#include <vector>

namespace VelkoLib {

// One distribution entry: network, its name, weight ("amount") and group.
struct VersionAd {
    int i = -1;     // network (AdType value) asked for readiness, show and preload
    std::string n;  // network name, an AdsManager::AD_NAME entry
    int a = 0;      // weight; 0 (or less) is never drawn
    int g = 1;      // group; lower groups are tried first

    bool operator==(const VersionAd&) const = default;
};

// The downloaded distribution (field names are the JSON keys).
struct AdItem {
    int v = 0;
    std::string g;
    std::string c;
    std::vector<VersionAd> banners;
    std::vector<VersionAd> inters;
    std::vector<VersionAd> videos;
};

// Vertical banner offset 0 or -15.
enum class BannerAlign { BOTTOM_Y_0 = 0, BOTTOM_Y_15 = 1 };

// The three table sets the manager keeps; only the Android one is read here.
enum class GenAdType { GEN_IOS_CN = 0, GEN_IOS_EN = 1, GEN_ANDROID = 2 };

enum class Platform { IOS = 0, ANDROID = 1 };

}  // namespace VelkoLib
