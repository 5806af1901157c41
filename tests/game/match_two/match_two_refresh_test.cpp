// Match Two's refresh: the permutation draw, the hand-over, and the equal
// pair that ends in the two top cells of the first column.
#include "modes/match_two/match_two_refresh.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/game/match_two/match_two_fixture.hpp"

namespace {

using namespace match_two;
using namespace match_two_test;

// Reduces a board to its numbers without their places, so two boards compare equal when one is a
// rearrangement of the other, repeated numbers included.
std::vector<int> Sorted(const Numbers& b) {
    std::vector<int> all;
    for (const auto& column : b) all.insert(all.end(), column.begin(), column.end());
    std::sort(all.begin(), all.end());
    return all;
}

// Sorted, a permutation must read 0, 1, 2 and so on; a duplicate, a gap or a value out of range
// leaves some slot k holding something else.
bool IsPermutation(const Permutation& p) {
    Permutation sorted = p;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < kCells; ++k)
        if (sorted[k] != k) return false;
    return true;
}

// A repeated draw is dropped and drawn again. The first six answers leave 7, 3, 0; the countdown
// then fills from p[3] with 24, skips 7 and 3, and ends with 1 in p[24]. The final 0 of the script
// is not needed.
TEST(MatchTwoRefresh, PermutationInOrderOfFirstAppearance) {
    ScriptedDraw draw;
    draw.values = {7, 7, 3, 7, 3, 0};
    for (int k = 24; k >= 0; --k) draw.values.push_back(k);
    const Permutation p = RandomIndex(draw.AsDraw());
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 24);
    EXPECT_EQ(p[24], 1);
    EXPECT_TRUE(IsPermutation(p));
    // Six scripted draws, then 24 down to 1, the last value still missing.
    EXPECT_EQ(draw.ranges.size(), 30u);
    for (const auto& r : draw.ranges) EXPECT_EQ(r, (std::pair<int, int>{0, 25}));
}

// Redrawing until an unused index turns up would never end with a source stuck on 3. The result
// must still be complete, with the unused indices filled in from 0, and an answer of -1 must not
// end up in it.
TEST(MatchTwoRefresh, ABrokenSourceCannotHangIt) {
    const Permutation p = RandomIndex([](int, int) { return 3; });
    EXPECT_TRUE(IsPermutation(p));
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 0);
    EXPECT_TRUE(IsPermutation(RandomIndex([](int, int) { return -1; })));
}

// A position is column * 5 + row, so [1, 4] is 9. The pair need not be neighbours. The lower first
// position wins: {3, 20} comes before {9, 17} although its second half lies further back.
TEST(MatchTwoRefresh, FirstEqualPairByFirstThenSecondPosition) {
    Numbers b = Distinct();
    EXPECT_EQ(FirstEqualPair(b), std::nullopt);
    b[3][2] = b[1][4] = 1 << 26;  // positions 17 and 9
    b[4][4] = b[2][0] = 1 << 27;  // positions 24 and 10
    EXPECT_EQ(FirstEqualPair(b), (std::pair{9, 17}));
    b[0][3] = b[4][0] = 1 << 28;  // positions 3 and 20
    EXPECT_EQ(FirstEqualPair(b), (std::pair{3, 20}));
}

TEST(MatchTwoRefresh, ThePairIsExchangedIntoTheTopOfTheFirstColumn) {
    // The identity shuffle leaves the pair where it was, so the exchange is seen alone.
    const struct {
        const char* name;
        // Positions of the two equal tiles, a before b. Those at 0 or 1 overlap the destination
        // cells, where an exchange can be with itself or can move a number that the next exchange
        // picks up.
        int a, b;
    } cases[] = {
        {"pair further down", 7, 13},
        {"pair already first", 0, 1},
        {"first half already in place", 0, 12},
        {"second half on position 0's partner", 1, 6},
        {"pair at the end", 23, 24},
    };
    for (const auto& c : cases) {
        Numbers b = Distinct();
        const int pair = 1 << 28;
        b[CellAt(c.a).i][CellAt(c.a).j] = pair;
        b[CellAt(c.b).i][CellAt(c.b).j] = pair;
        ScriptedDraw identity;
        for (int k = 0; k < kCells; ++k) identity.values.push_back(k);
        const Refresh r = ResolveRefresh(b, identity.AsDraw());
        EXPECT_EQ(r.shuffled, b) << c.name;
        EXPECT_EQ(r.pair, (std::pair{c.a, c.b})) << c.name;
        EXPECT_EQ(r.board[0][0], pair) << c.name;
        EXPECT_EQ(r.board[0][1], pair) << c.name;
        EXPECT_EQ(Sorted(r.board), Sorted(b)) << c.name;
        // Exchanges, not copies: position 0's old number went to a, then
        // position 1's old one (or what a moved there) to b.
        Numbers expected = b;
        // This order matters when a is 1, as in the pair 1 and 6: the first exchange puts one half
        // at 0 and the old number at 1, the second swaps that number for the other half. Done the
        // other way round, position 1 would end with position 0's old number.
        std::swap(expected[CellAt(c.a).i][CellAt(c.a).j], expected[0][0]);
        std::swap(expected[CellAt(c.b).i][CellAt(c.b).j], expected[0][1]);
        EXPECT_EQ(r.board, expected) << c.name;
    }
}

// With the order reversed, position 0 receives the number from position 24, position 1 the one
// from 23, and so on.
TEST(MatchTwoRefresh, HandOverFollowsThePermutation) {
    ScriptedDraw reverse;
    for (int k = kCells - 1; k >= 0; --k) reverse.values.push_back(k);
    const Numbers b = Distinct();
    const Refresh r = ResolveRefresh(b, reverse.AsDraw());
    EXPECT_EQ(r.order[0], 24);
    for (int k = 0; k < kCells; ++k) {
        EXPECT_EQ(r.shuffled[CellAt(k).i][CellAt(k).j], b[CellAt(24 - k).i][CellAt(24 - k).j]);
    }
    EXPECT_EQ(r.pair, std::nullopt);
    EXPECT_EQ(r.board, r.shuffled);  // no equal pair: only shuffled
}

// Repeated shuffles show that the move doesn't depend on luck: the two top cells of column 0 are
// neighbours, so an equal pair there is always playable. A board of different numbers stays over
// however it is shuffled.
TEST(MatchTwoRefresh, AnyBoardWithAPairKeepsAMove) {
    std::mt19937 gen(17);
    const Draw draw = Seeded(gen);
    Numbers onePair = Distinct();
    // The equal tiles stand in opposite corners, so this board has no move until the refresh
    // brings them together.
    onePair[4][4] = onePair[0][0];
    const struct {
        const char* name;
        Numbers board;
        bool pair;
    } cases[] = {
        {"fresh", FreshBoard(draw), true},
        {"calm", Calm(), true},
        {"one pair far apart", onePair, true},
        {"all different", Distinct(), false},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 50; ++round) {
            const Refresh r = ResolveRefresh(c.board, draw);
            ASSERT_EQ(Sorted(r.board), Sorted(c.board)) << c.name;
            EXPECT_EQ(r.pair.has_value(), c.pair) << c.name;
            EXPECT_EQ(!IsOver(r.board), c.pair) << c.name;
            if (c.pair) {
                EXPECT_EQ(r.board[0][0], r.board[0][1]) << c.name;
            }
        }
    }
}

}  // namespace
