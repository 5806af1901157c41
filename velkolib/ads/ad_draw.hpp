#pragma once
// The group-and-weight draw shared by banners, interstitials and rewarded
// videos: groups are tried in key order (as text, so "10" before "2"); inside
// a group one ready network is drawn with probability proportional to weight.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "velkolib/ads/version_ad.hpp"

namespace VelkoLib {

// Group key (decimal text) → entries of that group in table order.
using AdGroups = std::map<std::string, std::vector<VersionAd>>;

// Log lines of one kind of draw ({0}, {1} are the fmt placeholders).
struct DrawLogLines {
    const char* group;     // "--group {0} size {1}"
    const char* ready;     // "Banner {0} ready!"
    const char* notReady;  // "Banner {0} NOT ready!"
    const char* count;     // "ready count = {0}"
    const char* rand;      // "banner rand ad = {0} val_add = {1}"
    const char* gen;       // "banner gen ad type = {0}"
};

extern const DrawLogLines kBannerDrawLog;
extern const DrawLogLines kInterDrawLog;
extern const DrawLogLines kVideoDrawLog;

// True for a network id the tables may name (0..9).
bool IsKnownNetwork(int id);

// Groups a table by its entries' group numbers.
AdGroups GroupByKey(std::span<const VersionAd> table);

// Weight of the first entry with i == id; 0 when none matches, never negative.
int GetAmountById(std::span<const VersionAd> list, int id);

// The first ready network whose running total of weights exceeds r; -1 when
// none does. ready holds network ids in list order; weights[k] is ready[k]'s.
int PickByRunningTotal(const std::vector<int>& ready, const std::vector<int>& weights, int r);

// A uniform integer in [0, total) from the running engine's random source
// (0 without an engine): the rand of the draws below.
int EngineDraw(int total);

// Draw inside one group. isReady answers per network; rand(total) gives a
// uniform integer in [0, total) and is only called when total > 0.
int DrawInGroup(const std::vector<VersionAd>& list, const std::function<bool(int)>& isReady,
                const std::function<int(int)>& rand, const DrawLogLines& log);

// Draw over all groups in key order: the first group result other than -1.
int DrawOverGroups(const AdGroups& groups, const std::function<bool(int)>& isReady,
                   const std::function<int(int)>& rand, const DrawLogLines& log);

}  // namespace VelkoLib
