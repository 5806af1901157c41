#pragma once
// A per-network distribution table (banners, interstitials or videos): its
// built-in entries and the overwrite of one entry by a downloaded record.
#include <array>
#include <string>

#include "velkolib/ads/version_ad.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

using AdTable = std::array<VersionAd, AD_NUM>;

// Entry k is network k under its AD_NAME, with weights[k] and groups[k].
AdTable DefaultAdTable(const int (&weights)[AD_NUM], const int (&groups)[AD_NUM]);

// Overwrites the entry of network adName. An index outside 0..9 is logged
// (as a `what` entry) and changes nothing, as does an unknown name; false then.
bool SetAdTableValue(AdTable& table, int index, const std::string& adName, int value, int group,
                     const char* what);

}  // namespace VelkoLib
