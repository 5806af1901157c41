// The refresh's move guarantee: which pair or set is found, and that moving
// it to the front leaves it in the first positions with the other numbers kept.
#include "play_screen/tools/refresh_guarantee.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tools::Numbers;

Numbers Board(std::initializer_list<std::pair<int, int>> set, int fill) {
    Numbers n;
    n.fill(fill);
    for (auto [p, v] : set) n[static_cast<std::size_t>(p)] = v;
    return n;
}

// 25 distinct numbers from 100 up: no pair, no set of 10.
Numbers Distinct() {
    Numbers n;
    for (int k = 0; k < 25; ++k) n[static_cast<std::size_t>(k)] = 100 + k;
    return n;
}

TEST(RefreshGuarantee, PairsForMatchTwoAndAddThree) {
    struct Case {
        Numbers n;
        std::optional<std::pair<int, int>> equal;
        std::optional<std::pair<int, int>> addThree;
    };
    Numbers d = Distinct();
    Numbers equalLate = d;
    equalLate[7] = equalLate[19] = 5;
    Numbers oneTwo = d;
    oneTwo[3] = 2;
    oneTwo[11] = 1;
    oneTwo[20] = 2;  // 2 at 3 and 20 is the first equal pair; 3 and 11 add up first
    Numbers onesAndTwos = d;
    onesAndTwos[1] = onesAndTwos[4] = 1;
    onesAndTwos[6] = onesAndTwos[9] = 2;
    const Case cases[] = {
        {d, std::nullopt, std::nullopt},
        {onesAndTwos, std::make_pair(1, 4), std::make_pair(1, 6)},  // 1 + 1 never merges
        {equalLate, std::make_pair(7, 19), std::make_pair(7, 19)},
        {oneTwo, std::make_pair(3, 20), std::make_pair(3, 11)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools::FirstEqualPair(c.n), c.equal);
        EXPECT_EQ(tools::FirstAddThreePair(c.n), c.addThree);
    }
}

TEST(RefreshGuarantee, MakeTenPrefersAnEqualPairOfTenAndUpThenASetOfTen) {
    struct Case {
        Numbers n;
        std::vector<int> front;
    };
    Numbers d = Distinct();
    Numbers pair = d;
    pair[4] = pair[9] = 20;
    pair[0] = 4;
    pair[1] = 6;  // a set of 10 exists too; the pair of 20s wins
    Numbers set = d;
    set[2] = 3;
    set[5] = 7;
    Numbers chain = d;
    chain[6] = 2;
    chain[8] = 3;
    chain[12] = 5;
    const Case cases[] = {
        {d, {}}, {pair, {4, 9}}, {set, {2, 5}}, {chain, {6, 8, 12}}, {Board({}, 5), {0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<int> front = tools::MakeTenFrontSet(c.n);
        EXPECT_EQ(front, c.front);
        if (!front.empty() && c.n[front[0]] < 10) {
            EXPECT_EQ(tools::GetTotalSum(c.n, front), 10);
        }
    }
}

TEST(RefreshGuarantee, MoveToFrontKeepsTheBoardsNumbers) {
    Numbers n = Distinct();
    for (const std::vector<int>& positions :
         std::vector<std::vector<int>>{{7, 19}, {0, 1}, {1, 24}, {6, 8, 12}}) {
        Numbers moved = n;
        tools::MoveToFront(moved, positions);
        for (std::size_t q = 0; q < positions.size(); ++q) {
            EXPECT_EQ(moved[q], n[static_cast<std::size_t>(positions[q])]) << q;
        }
        Numbers a = moved, b = n;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);
    }
}

}  // namespace
