// 2N's plain rules: the deal and its repair, pictures, the chain value, the
// refill draws, the scissors refill number, game over, points and praise.
#include "modes/two_n/two_n_rules.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "tests/game/two_n/two_n_boards.hpp"

namespace {

using namespace two_n;
using two_n_test::FromRows;
using two_n_test::NoPairBoard;
using two_n_test::ScriptedDraw;
using two_n_test::SeededDraw;

// Tallies the numbers without their positions, so that two boards compare equal when one is a
// rearrangement of the other.
std::map<int, int> Counts(const Numbers& b) {
    std::map<int, int> counts;
    for (const auto& column : b)
        for (int n : column) ++counts[n];
    return counts;
}

// 9 + 8 + 8 fills the 25 cells exactly.
const std::map<int, int> kPool{{2, 9}, {4, 8}, {8, 8}};

// The draws that deal `wanted` cell by cell (columns outer): each time the
// first pool entry with the wanted number that is still there.
std::vector<int> DrawsDealing(const Numbers& wanted) {
    // A working copy of the pool, so that repeated numbers each use up an entry of their own.
    // `wanted` must hold the pool's exact counts; a number that has run out would add no draws and
    // shift every later cell.
    Numbers pool = kInitNumber;
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            bool found = false;
            for (int a = 0; a < 5 && !found; ++a) {
                for (int b = 0; b < 5 && !found; ++b) {
                    if (pool[a][b] != wanted[i][j]) continue;
                    // 0 marks the entry as taken; no wanted number is 0, so it cannot be picked
                    // again.
                    pool[a][b] = 0;
                    // Each cell costs two draws, the pool's first index and then its second, in
                    // the order the deal asks for them.
                    draws.insert(draws.end(), {a, b});
                    found = true;
                }
            }
        }
    }
    return draws;
}

TEST(TwoNDeal, EveryFreshBoardHoldsThePoolAndAPair) {
    EXPECT_EQ(Counts(kInitNumber), kPool);
    SeededDraw seeded(9);
    // Held by reference, so the 300 rounds continue one random sequence and deal different boards.
    const Draw draw = std::ref(seeded);
    for (int round = 0; round < 300; ++round) {
        const Numbers b = FreshBoard(draw);
        ASSERT_EQ(Counts(b), kPool);
        ASSERT_TRUE(CheckCanAdd(b));
    }
}

TEST(TwoNDeal, ABoardWithoutPairsIsRepairedAtTheTopLeft) {
    const Numbers noPair = NoPairBoard();
    ASSERT_FALSE(CheckCanAdd(noPair));
    ScriptedDraw script(DrawsDealing(noPair));
    const Numbers dealt = FreshBoard(std::ref(script));
    // 25 cells at two draws each. No draw hits a taken entry, and the repair itself asks for none.
    EXPECT_EQ(script.asked.size(), 50u);
    // The repair moves tiles and does not overwrite them, so the pool's counts survive.
    EXPECT_EQ(Counts(dealt), kPool);
    EXPECT_EQ(dealt[0][0], dealt[1][0]);
    EXPECT_TRUE(CheckCanAdd(dealt));
    // A board that already has a pair is dealt as drawn.
    Numbers withPair = noPair;
    // A swap also keeps the counts, which DrawsDealing relies on.
    std::swap(withPair[0][1], withPair[1][1]);  // [0,1] becomes an 8 above the 8 at [0,2]
    ASSERT_TRUE(CheckCanAdd(withPair));
    ScriptedDraw again(DrawsDealing(withPair));
    EXPECT_EQ(FreshBoard(std::ref(again)), withPair);
}

TEST(TwoNDeal, RepairAlwaysLeavesTheTopLeftPair) {
    SeededDraw seeded(17);
    for (int round = 0; round < 300; ++round) {
        Numbers b{};
        for (auto& column : b)
            for (int& n : column) n = 2 << seeded(0, 4);
        // Called directly, ChangeChess makes the top-left pair even on a board that already has a
        // pair elsewhere, which FreshBoard would have left as drawn.
        const Numbers repaired = ChangeChess(b);
        ASSERT_EQ(Counts(repaired), Counts(b));
        ASSERT_EQ(repaired[0][0], repaired[1][0]);
    }
}

TEST(TwoNDeal, FindAnotherLooksInBoardOrder) {
    // Board order runs down each column before moving right. Column 0 reads 4, 2, 8, 4, 2.
    const Numbers b = NoPairBoard();
    // [0,0] holds a 4; the next 4 in board order is [0,3].
    EXPECT_EQ(FindAnother(b, {0, 0}), (Cell{0, 3}));
    // The search starts from the beginning of the board and skips only the cell itself; searching
    // onwards from [0,3] would have found the 4 at [1,2].
    EXPECT_EQ(FindAnother(b, {0, 3}), (Cell{0, 0}));
    Numbers lone = b;
    lone[4][4] = 64;
    EXPECT_FALSE(FindAnother(lone, {4, 4}).has_value());
}

TEST(TwoNRules, NeighboursPicturesAndChainValues) {
    // The order is part of the result: left, above, below, right, with cells off the board left
    // out. The scissors refill below takes its neighbours in the same order.
    EXPECT_EQ(FourNeighbors({0, 0}), (std::vector<Cell>{{0, 1}, {1, 0}}));
    EXPECT_EQ(FourNeighbors({2, 2}), (std::vector<Cell>{{1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    EXPECT_EQ(FourNeighbors({4, 0}), (std::vector<Cell>{{3, 0}, {4, 1}}));
    EXPECT_FALSE(AreNeighbors({1, 1}, {2, 2}));
    struct Picture {
        int number, sprite;
    };
    // The sprite number is the power of two: 1024 is 2 to the 10th, so 10. An empty cell, 0, gives
    // 0.
    for (auto c : {Picture{2, 1}, Picture{4, 2}, Picture{8, 3}, Picture{1024, 10},
                   Picture{2048, 11}, Picture{0, 0}}) {
        EXPECT_EQ(SpriteNumberOf(c.number), c.sprite) << c.number;
    }
    struct Value {
        int n, k, value;
    };
    // The product is rounded down to a power of two, so 16 x 7 = 112 gives 64. The result is
    // capped at 1 << 30, as the next power no longer fits an int.
    for (auto c : {Value{2, 1, 2}, Value{2, 2, 4}, Value{2, 3, 4}, Value{2, 4, 8}, Value{4, 3, 8},
                   Value{8, 5, 32}, Value{16, 7, 64}, Value{1 << 30, 2, 1 << 30},
                   Value{1 << 29, 25, 1 << 30}}) {
        EXPECT_EQ(ChainValue(c.n, c.k), c.value) << c.n << " x " << c.k;
    }
}

TEST(TwoNRefill, ThirtyThreeThirtyThreeThirtyFour) {
    std::map<int, int> weight;
    // Feeding each possible draw once gives the exact weights without sampling.
    for (int r = 0; r < 100; ++r) {
        ScriptedDraw script({r});
        ++weight[GetNewNumber(std::ref(script))];
        // One number must cost exactly one draw, or scripted refills elsewhere would fall out of
        // step.
        ASSERT_EQ(script.asked, (std::vector<std::pair<int, int>>{{0, 100}}));
    }
    EXPECT_EQ(weight, (std::map<int, int>{{2, 33}, {4, 33}, {8, 34}}));
}

TEST(TwoNRefill, ScissorsCopiesANeighbour) {
    struct Case {
        const char* what;
        Numbers board;
        Cell top;
        int number;
    };
    // The first neighbour below 10 is copied, looking left, below and then right of the top cell.
    // If none is below 10, the first one is taken whatever its size: 16, 32 and 64 give 16.
    const Case cases[] = {
        {"the left neighbour",
         FromRows({{{4, 0, 8, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {1, 0},
         4},
        {"left 16, so the one below",
         FromRows({{{16, 0, 8, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {1, 0},
         2},
        {"left and below large, the right",
         FromRows({{{16, 0, 8, 2, 2},
                    {2, 32, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {1, 0},
         8},
        {"all 10 or more: the first",
         FromRows({{{16, 0, 64, 2, 2},
                    {2, 32, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {1, 0},
         16},
        {"a corner has no left",
         FromRows({{{0, 8, 2, 2, 2},
                    {4, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {0, 0},
         4},
    };
    for (const auto& c : cases) EXPECT_EQ(ScissorsRefillNumber(c.board, c.top), c.number) << c.what;
}

TEST(TwoNRules, GameOverPointsAndPraise) {
    // Equal tiles touch only across corners there ([0,1] and [1,0] are 2s).
    const Numbers noPair = NoPairBoard();
    // Makes sure the board does hold equal tiles across a corner, so that the next check proves
    // diagonals do not count as a pair.
    ASSERT_EQ(noPair[0][1], noPair[1][0]);
    EXPECT_TRUE(IsOver(noPair));
    Numbers pair = NoPairBoard();
    pair[1][0] = pair[0][0];
    EXPECT_FALSE(IsOver(pair));

    EXPECT_EQ(ChainPoints(4, false), 4);
    EXPECT_EQ(ChainPoints(4, true), 8);
    // Doubling 1 << 30 gives one more than INT_MAX, so the points stop at INT_MAX and do not
    // overflow.
    EXPECT_EQ(ChainPoints(1 << 30, true), INT_MAX);
    struct Case {
        int count;
        Praise praise;
        const char* sound;
    };
    // Both ends of each band are covered: nothing up to 6 tiles, then 7 to 8, 9 to 10, and 11
    // upwards.
    for (auto c :
         {Case{2, Praise::None, ""}, Case{6, Praise::None, ""}, Case{7, Praise::Good, "Audio/good"},
          Case{8, Praise::Good, "Audio/good"}, Case{9, Praise::Cool, "Audio/nice"},
          Case{10, Praise::Cool, "Audio/nice"}, Case{11, Praise::Wonderful, "Audio/excellent"},
          Case{25, Praise::Wonderful, "Audio/excellent"}}) {
        EXPECT_EQ(PraiseForChain(c.count), c.praise) << c.count;
        // Sound names do not follow the praise names: Cool plays nice and Wonderful plays
        // excellent, so neither can be derived from the other.
        EXPECT_STREQ(PraiseSound(c.praise), c.sound) << c.count;
    }
    EXPECT_STREQ(PraiseBanner(Praise::Wonderful), "Sprites/English/wonderful");
}

}  // namespace
