/*
 * Builds a table in network order and later replaces entries by name.
 */
#include "velkolib/ads/ad_table.hpp"

#include <spdlog/spdlog.h>

#include "velkolib/ads/ad_draw.hpp"

namespace VelkoLib {

AdTable DefaultAdTable(const int (&weights)[AD_NUM], const int (&groups)[AD_NUM]) {
    AdTable table;
    for (int k = 0; k < AD_NUM; ++k) {
        table[static_cast<std::size_t>(k)] =
            VersionAd{k, std::string(AD_NAME[static_cast<std::size_t>(k)]), weights[k], groups[k]};
    }
    return table;
}

bool SetAdTableValue(AdTable& table, int index, const std::string& adName, int value, int group,
                     const char* what) {
    if (!IsKnownNetwork(index)) {
        // It would name no bridge; such an entry is dropped.
        spdlog::warn("--{} entry '{}' names network {} outside 0..9, ignored", what, adName, index);
        return false;
    }
    // The slot is found by name, while the record's own index is stored as given, so an entry's i
    // can differ from its position. Lookups by id must therefore not assume that table[k] is
    // network k.
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (AD_NAME[k] == adName) {
            table[k] = VersionAd{index, adName, value, group};
            return true;
        }
    }
    return false;
}

}  // namespace VelkoLib
