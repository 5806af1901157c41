/*
 * Chooses the ad network to serve by a weighted random draw. DrawOverGroups hands each group made
 * by GroupByKey to DrawInGroup, which keeps the ready networks, collects their weights and lets
 * PickByRunningTotal turn a random number into an id. A result of -1 means the group gave nothing
 * and sends the walk on to the next one. Readiness and randomness come in as functions, so no
 * state is kept between draws.
 */
#include "velkolib/ads/ad_draw.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "velkolib/config/ad_type.hpp"

namespace VelkoLib {

const DrawLogLines kBannerDrawLog{"--group {0} size {1}",
                                  "Banner {0} ready!",
                                  "Banner {0} NOT ready!",
                                  "ready count = {0}",
                                  "banner rand ad = {0} val_add = {1}",
                                  "banner gen ad type = {0}"};
const DrawLogLines kInterDrawLog{"--inter group {0} size {1}",
                                 "inter {0} ready!",
                                 "inter {0} NOT ready!",
                                 "ready count = {0}",
                                 "inter rand ad = {0} val_add = {1}",
                                 "inter gen ad type = {0}"};
const DrawLogLines kVideoDrawLog{"--video group {0} size {1}",
                                 "--video {0} ready!",
                                 "--video {0} NOT ready!",
                                 "--ready count = {0}",
                                 "--video rand ad = {0} val_add = {1}",
                                 "--video gen ad type = {0}"};

int EngineDraw(int total) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(0, total) : 0;
}

bool IsKnownNetwork(int id) { return id >= 0 && id < AD_NUM; }

AdGroups GroupByKey(std::span<const VersionAd> table) {
    AdGroups groups;
    for (const VersionAd& entry : table) groups[std::to_string(entry.g)].push_back(entry);
    return groups;
}

int GetAmountById(std::span<const VersionAd> list, int id) {
    for (const VersionAd& entry : list) {
        if (entry.i == id) return std::max(0, entry.a);
    }
    return 0;
}

// With ready {1, 7} and weights {30, 70}, r from 0 to 29 gives 1 and r from 30 to 99 gives 7. A
// weight of 0 leaves the total unchanged, so that network is not picked.
int PickByRunningTotal(const std::vector<int>& ready, const std::vector<int>& weights, int r) {
    int total = 0;
    for (std::size_t k = 0; k < ready.size() && k < weights.size(); ++k) {
        total += std::max(0, weights[k]);
        if (total > r) return ready[k];
    }
    return -1;
}

int DrawInGroup(const std::vector<VersionAd>& list, const std::function<bool(int)>& isReady,
                const std::function<int(int)>& rand, const DrawLogLines& log) {
    std::vector<int> ready;
    for (const VersionAd& entry : list) {
        // Entries naming no known network can never serve.
        const bool ok = IsKnownNetwork(entry.i) && isReady(entry.i);
        // fmt::runtime is needed because the format string is chosen while running. Unknown ids
        // reach AdTypeName here as well.
        spdlog::info(fmt::runtime(ok ? log.ready : log.notReady), AdTypeName(entry.i));
        if (ok) ready.push_back(entry.i);
    }
    spdlog::info(fmt::runtime(log.count), ready.size());
    std::vector<int> weights;
    int total = 0;
    for (int id : ready) {
        // The lookup finds the first entry of an id, so an id listed twice with weights 30 and 50
        // counts as 30 + 30.
        weights.push_back(GetAmountById(list, id));
        total += weights.back();
    }
    // If all weights are 0, r is 0 and no total exceeds it, so the group yields -1 even though
    // networks are ready.
    const int r = total > 0 ? rand(total) : 0;
    spdlog::info(fmt::runtime(log.rand), r, total);
    const int chosen = PickByRunningTotal(ready, weights, r);
    spdlog::info(fmt::runtime(log.gen), AdTypeName(chosen));
    return chosen;
}

int DrawOverGroups(const AdGroups& groups, const std::function<bool(int)>& isReady,
                   const std::function<int(int)>& rand, const DrawLogLines& log) {
    for (const auto& [key, list] : groups) {
        spdlog::info(fmt::runtime(log.group), key, list.size());
        const int chosen = DrawInGroup(list, isReady, rand, log);
        if (chosen != -1) return chosen;
    }
    return -1;
}

}  // namespace VelkoLib
