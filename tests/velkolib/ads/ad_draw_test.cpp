// The group-and-weight draw as plain values.
#include "velkolib/ads/ad_draw.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using VelkoLib::VersionAd;

// Each group holds one network, so the order of the readiness questions shows the order of the
// groups. Groups "1" and "10" have nothing ready, and the draw moves on to the next group each
// time.
TEST(AdDraw, GroupsAreVisitedInTextOrder) {
    // Rows read id, name, weight, group. They are listed as 1, 3, 7 while the expected visits are
    // 7, 3, 1, so following table order would fail the test.
    const std::vector<VersionAd> table = {
        {1, "admob", 10, 2}, {3, "applovin", 10, 10}, {7, "facebook", 10, 1}};
    std::vector<int> asked;
    auto ready = [&](int id) {
        asked.push_back(id);
        return id == 1;  // only the group "2" network is ready
    };
    const int chosen = VelkoLib::DrawOverGroups(
        VelkoLib::GroupByKey(table), ready, [](int) { return 0; }, VelkoLib::kInterDrawLog);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(asked, (std::vector<int>{7, 3, 1}));  // "1", "10", then "2"
}

TEST(AdDraw, RunningTotalBoundaries) {
    struct Case {
        std::vector<int> weights;
        int r;
        int expected;
    };
    const std::vector<int> ready = {1, 7};
    // With weights 30 and 70 the running totals are 30 and 100. The first network owns r from 0 to
    // 29, the second 30 to 99, and r = 100 is past the end and gives -1.
    const Case cases[] = {
        {{30, 70}, 0, 1},  {{30, 70}, 29, 1},   {{30, 70}, 30, 7},
        {{30, 70}, 99, 7}, {{30, 70}, 100, -1}, {{0, 50}, 0, 7},  // weight 0 is never drawn
        {{-20, 50}, 0, 7},                                        // a negative weight counts as 0
        {{0, 0}, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VelkoLib::PickByRunningTotal(ready, c.weights, c.r), c.expected)
            << "weights " << c.weights[0] << "," << c.weights[1] << " r " << c.r;
    }
}

TEST(AdDraw, ZeroAndNegativeWeightsNeverDrawAndNeverAskForAnEmptyRange) {
    const std::vector<VersionAd> list = {{1, "admob", 0, 1}, {7, "facebook", -5, 1}};
    bool drew = false;
    // The callback records that it was called at all. With no positive weight the total is 0, and
    // a draw such as r % total would divide by zero.
    const int chosen = VelkoLib::DrawInGroup(
        list, [](int) { return true; },
        [&](int) {
            drew = true;
            return 0;
        },
        VelkoLib::kBannerDrawLog);
    EXPECT_EQ(chosen, -1);
    EXPECT_FALSE(drew);
}

TEST(AdDraw, EveryDrawOverTheRangeHitsOnlyWeightedReadyNetworks) {
    const std::vector<VersionAd> list = {
        {1, "admob", 30, 1}, {3, "applovin", 0, 1}, {7, "facebook", 70, 1}, {42, "bogus", 500, 1}};
    std::set<int> seen;
    int firstCount = 0;
    // The usable weights add up to 30 + 70 = 100, so this loop hits each value of the range once.
    // That makes the count of 30 below exact, not statistical.
    for (int r = 0; r < 100; ++r) {
        const int chosen = VelkoLib::DrawInGroup(
            list, [](int) { return true; }, [r](int total) { return r % total; },
            VelkoLib::kInterDrawLog);
        seen.insert(chosen);
        if (chosen == 1) ++firstCount;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 7}));  // never applovin (0) nor the id outside 0..9
    EXPECT_EQ(firstCount, 30);
}

}  // namespace
