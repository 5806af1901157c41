#pragma once
// Ad network identifiers. The integer value is also the index into every
// per-network array of the ad layer.
#include <array>
#include <string_view>

namespace VelkoLib {

enum AdType : int {
    AD_NONE = -1,  // no network chosen
    AD_GDT = 0,
    AD_ADMOB = 1,
    AD_CHARTBOOST = 2,
    AD_APPLOVIN = 3,
    AD_IRONSRC = 4,
    AD_VUNGLE = 5,
    AD_UNITY = 6,
    AD_FACEBOOK = 7,
    AD_BYTEDANCE = 8,
    AD_UPLTV = 9,
    AD_NUM = 10,  // count of networks
};

// Network names in AdType order; lookups by name match them exactly.
inline constexpr std::array<std::string_view, AD_NUM> AD_NAME = {
    "gdt",    "admob", "chartboost", "applovin",  "ironsrc",
    "vungle", "unity", "facebook",   "bytedance", "upltv"};

// The member name of an AdType ("AD_ADMOB"); "AD_NONE" for -1 and for values
// outside the table.
constexpr std::string_view AdTypeName(int ad) {
    constexpr std::array<std::string_view, AD_NUM> names = {
        "AD_GDT",    "AD_ADMOB", "AD_CHARTBOOST", "AD_APPLOVIN",  "AD_IRONSRC",
        "AD_VUNGLE", "AD_UNITY", "AD_FACEBOOK",   "AD_BYTEDANCE", "AD_UPLTV"};
    if (ad == AD_NUM) return "AD_NUM";
    if (ad < 0 || ad >= AD_NUM) return "AD_NONE";
    return names[static_cast<std::size_t>(ad)];
}

}  // namespace VelkoLib
