// Add Three's board rules: which numbers merge and score, the look of a
// number, the fresh board, the next-number draw, game over, praise and the
// tool-button rule.
#include "modes/add_three/add_three_rules.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/add_three/add_three_fixture.hpp"

namespace {

using add_three::Cell;
using add_three::Numbers;
using add_three_test::FromRows;
using add_three_test::ScriptedDraw;

// MergePoints takes the sum of the two tiles, not one of them: 3 + 3 passes 6 and scores 6, or 12
// with the second argument true. A 1 with a 2 merges in either order but scores nothing.
TEST(AddThreeRules, MergeRuleAndPoints) {
    struct Case {
        int a, b;
        bool merges;
        int points, crazyPoints;
    };
    const Case cases[] = {
        {1, 2, true, 0, 0},  {2, 1, true, 0, 0},  {1, 1, false, 0, 0},
        {2, 2, false, 0, 0}, {3, 3, true, 6, 12}, {6, 6, true, 12, 24},
        {3, 6, false, 0, 0}, {1, 3, false, 0, 0}, {2, 3, false, 0, 0},
        {0, 0, false, 0, 0}, {0, 3, false, 0, 0}, {768, 768, true, 1536, 3072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        EXPECT_EQ(add_three::CanAdd(c.a, c.b), c.merges);
        // Points are compared for merging pairs alone, so the zeros in the other rows are
        // placeholders.
        if (c.merges) {
            EXPECT_EQ(add_three::MergePoints(c.a + c.b, false), c.points);
            EXPECT_EQ(add_three::MergePoints(c.a + c.b, true), c.crazyPoints);
        }
    }
}

// Doubling from 3 steps the first two fields up by one: 768 is 3 doubled eight times and gives 9,
// 1536 gives 10, and 3072 starts again at 1. The numbers 1 and 2 stand outside this cycle and
// share 11, differing in text colour.
TEST(AddThreeRules, LookOfANumber) {
    using add_three::Look;
    struct Case {
        int n;
        Look look;
    };
    const add_three::Color white = add_three::kWhite;
    const Case cases[] = {
        {0, Look{0, 0, false, white, add_three::kEmptyColor}},
        {1, Look{11, 11, true, add_three::kOneText, white}},
        {2, Look{11, 11, true, add_three::kBlack, white}},
        {3, Look{1, 1, true, white, white}},
        {6, Look{2, 2, true, white, white}},
        {12, Look{3, 3, true, white, white}},
        {768, Look{9, 9, true, white, white}},
        {1536, Look{10, 10, true, white, white}},
        {3072, Look{1, 1, true, white, white}},
        {6144, Look{2, 2, true, white, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(add_three::LookOf(c.n), c.look);
    }
    // Colour channels are fractions of 1, so the green is scaled back to its 0 to 255 value; the
    // float comparison absorbs the rounding.
    EXPECT_FLOAT_EQ(add_three::kEmptyColor.g * 255.0f, 179.0f);
}

// The order of draws is part of the contract: all positions come first, then one number per chosen
// cell. Index 7 is column 1, row 2, because 7 = 1 * 5 + 2.
TEST(AddThreeRules, FreshBoardDealsThreeCellsInDrawOrder) {
    // Cells 7, 7 (repeat, drawn again), 0 and 24; then their numbers.
    ScriptedDraw d({7, 7, 0, 24, 3, 1, 2});
    const Numbers board = add_three::FreshBoard(d.draw());
    Numbers expected{};
    expected[1][2] = 3;  // index 7
    expected[0][0] = 1;
    expected[4][4] = 2;
    EXPECT_EQ(board, expected);
    EXPECT_TRUE(d.used_up());
    // The upper bounds are exclusive: 0 to 24 for a cell, 1 to 3 for a number. The repeated 7
    // costs a fourth position draw but no extra number draw.
    const std::vector<std::pair<int, int>> asked{{0, 25}, {0, 25}, {0, 25}, {0, 25},
                                                 {1, 4},  {1, 4},  {1, 4}};
    EXPECT_EQ(d.asked, asked);
}

TEST(AddThreeRules, FreshBoardsAlwaysHoldThreeSmallNumbers) {
    const add_three::Draw draw = add_three_test::SeededDraw(11);
    for (int run = 0; run < 200; ++run) {
        const Numbers board = add_three::FreshBoard(draw);
        EXPECT_EQ(add_three::NumberedCount(board), 3);
        for (const auto& column : board) {
            for (int n : column) EXPECT_TRUE(n >= 0 && n <= 3) << n;
        }
    }
}

// This source returns the lower bound each time, so each position drawn is 0. Redrawing until a
// free cell turns up would loop forever here; FreshBoard must still finish with three separate
// cells.
TEST(AddThreeRules, FreshBoardSurvivesASourceThatRepeatsItself) {
    const Numbers board = add_three::FreshBoard([](int a, int) { return a; });
    EXPECT_EQ(add_three::NumberedCount(board), 3);
}

// Board with `ones` 1s and `twos` 2s, the rest 3s.
Numbers WithCounts(int ones, int twos) {
    Numbers n{};
    int k = 0;
    for (auto& column : n) {
        for (int& v : column) {
            v = k < ones ? 1 : k < ones + twos ? 2 : 3;
            ++k;
        }
    }
    return n;
}

// The first draw decides between a 3 (67 and up) and a small number. The second splits 1 and 2: 33
// and up gives the favoured one, below 33 the other. With {3, 1} the 2 is favoured, so 33 gives 2
// and 32 gives 1.
TEST(AddThreeRules, NextNumberFavoursTheRarerOfOneAndTwo) {
    struct Case {
        int ones, twos;
        std::vector<int> draws;
        int expected;
    };
    const Case cases[] = {
        {0, 0, {67}, 3},                           // r above 66: a 3
        {0, 0, {99}, 3},     {0, 0, {66, 33}, 1},  // tie: 1 is the favoured one
        {0, 0, {66, 32}, 2}, {3, 1, {0, 33}, 2},   // more 1s: 2 favoured
        {3, 1, {0, 32}, 1},  {1, 3, {0, 33}, 1},   // more 2s: 1 favoured
        {1, 3, {0, 32}, 2},  {7, 2, {0}, 2},       // gap above 4: no second draw, always the rarer
        {2, 7, {0}, 1},      {6, 2, {0, 0}, 1},    // gap of exactly 4 still draws
        {2, 6, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ones << " ones, " << c.twos << " twos");
        ScriptedDraw d(c.draws);
        EXPECT_EQ(add_three::NextNumber(WithCounts(c.ones, c.twos), d.draw()), c.expected);
        // Proves the number of draws as well as the result: a gap of 5, as in {7, 2}, must take
        // one draw, a gap of 4 two.
        EXPECT_TRUE(d.used_up());
        for (auto range : d.asked) EXPECT_EQ(range, std::make_pair(0, 100));
    }
}

// Checks the same rule by frequency. A small number comes up 67 times in 100, and the favoured one
// takes 67 in 100 of those, so on a tie 1 gets 0.67 * 0.67, about 0.45. At {9, 0} the gap rules
// out the 1 and the 2 takes the whole 0.67.
TEST(AddThreeRules, NextNumberShares) {
    struct Case {
        int ones, twos;
        double share1, share2, share3;
    };
    const Case cases[] = {
        {0, 0, 0.67 * 0.67, 0.67 * 0.33, 0.33},
        {4, 1, 0.67 * 0.33, 0.67 * 0.67, 0.33},
        {9, 0, 0.0, 0.67, 0.33},
    };
    for (const Case& c : cases) {
        const add_three::Draw draw = add_three_test::SeededDraw(5);
        const Numbers board = WithCounts(c.ones, c.twos);
        std::array<int, 4> seen{};
        const int n = 20000;
        for (int k = 0; k < n; ++k) ++seen[add_three::NextNumber(board, draw)];
        EXPECT_EQ(seen[0], 0);
        // With 20000 draws the standard deviation of a share is at most about 0.0035, so 0.015
        // leaves more than four of them as margin.
        EXPECT_NEAR(seen[1] / double(n), c.share1, 0.015);
        EXPECT_NEAR(seen[2] / double(n), c.share2, 0.015);
        EXPECT_NEAR(seen[3] / double(n), c.share3, 0.015);
    }
}

// The range has 99 values, not 100, so it splits into three equal blocks of 33: 0 to 32, 33 to 65
// and 66 to 98. The cases sit on both ends of each block.
TEST(AddThreeRules, FirstPlayGivesOneTwoOrThreeEvenly) {
    const std::pair<int, int> cases[] = {{0, 1}, {32, 1}, {33, 2}, {65, 2}, {66, 3}, {98, 3}};
    for (auto [r, expected] : cases) {
        ScriptedDraw d({r});
        EXPECT_EQ(add_three::FirstPlay(d.draw()), expected) << r;
        EXPECT_EQ(d.asked.front(), std::make_pair(0, 99));
    }
}

TEST(AddThreeRules, GameOverOnlyOnAFullBoardWithoutAFittingPair) {
    // Neighbours never merge: 1 and 1, 2 and 2, 3 and 6 alternate.
    const Numbers stuck = add_three_test::Stuck();
    struct Case {
        const char* name;
        Numbers board;
        bool over;
    };
    // Each variant is a copy of the stuck board with one cell changed, so a different verdict can
    // come from that cell alone.
    Numbers oneTwo = stuck;
    oneTwo[3][4] = 1;  // a 1 beside the 2 to its left
    Numbers equalColumn = stuck;
    equalColumn[1][1] = 3;  // a 3 under the 3 above
    Numbers withHole = stuck;
    withHole[2][2] = 0;
    Numbers pairOfOnes = stuck;
    pairOfOnes[1][0] = 1;  // 1, 1 side by side does not fit
    Numbers pairOfTwos = stuck;
    pairOfTwos[1][4] = 2;
    const Case cases[] = {
        {"stuck", stuck, true},
        {"1 beside 2", oneTwo, false},
        {"equal 3s in a column", equalColumn, false},
        {"an empty cell", withHole, false},
        {"two 1s side by side", pairOfOnes, true},
        {"two 2s side by side", pairOfTwos, true},
        {"empty board", Numbers{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(add_three::IsOver(c.board), c.over) << c.name;
    }
}

// Each threshold is the first value of its level: 191 earns nothing, 192 is Good, 384 Cool and 768
// Wonderful. 6144 shows that the top level goes on above its threshold.
TEST(AddThreeRules, PraiseThresholds) {
    using add_three::Praise;
    const std::pair<int, Praise> cases[] = {
        {0, Praise::None},        {191, Praise::None},       {192, Praise::Good},
        {383, Praise::Good},      {384, Praise::Cool},       {767, Praise::Cool},
        {768, Praise::Wonderful}, {6144, Praise::Wonderful},
    };
    for (auto [points, praise] : cases) EXPECT_EQ(add_three::PraiseFor(points), praise) << points;
    EXPECT_EQ(add_three::PraiseSound(Praise::Good), "Audio/good");
    EXPECT_EQ(add_three::PraiseBanner(Praise::Cool), "Sprites/English/cool");
    EXPECT_EQ(add_three::PraiseSound(Praise::Wonderful), "Audio/excellent");
    EXPECT_EQ(add_three::PraiseSound(Praise::None), "");
}

// Both conditions must hold: at least one use left and at least six numbered cells. The two boards
// differ by one cell, which puts the limit between five and six.
TEST(AddThreeRules, ToolButtonsNeedSixNumberedCellsAndUsesLeft) {
    Numbers five{};
    for (int i = 0; i < 5; ++i) five[i][0] = 3;
    Numbers six = five;
    six[0][1] = 1;
    struct Case {
        int count;
        Numbers board;
        bool on;
    };
    const Case cases[] = {
        {2, five, false}, {2, six, true}, {0, six, false}, {1, six, true}, {2, Numbers{}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(add_three::ToolButtonOn(c.count, c.board), c.on)
            << c.count << " uses, " << add_three::NumberedCount(c.board) << " numbered";
    }
}

TEST(AddThreeRules, BoardSummaries) {
    Numbers n{};
    // An empty board reports -1 as its maximum, not 0, while its sum is 0.
    EXPECT_EQ(add_three::MaxNumber(n), -1);
    EXPECT_EQ(add_three::BoardSum(n), 0);
    n[0][0] = 2;
    n[3][4] = 96;
    n[4][4] = 1;
    EXPECT_EQ(add_three::MaxNumber(n), 96);
    EXPECT_EQ(add_three::BoardSum(n), 99);
    EXPECT_EQ(add_three::NumberedCount(n), 3);
    for (int k = 0; k < add_three::kCells; ++k) {
        EXPECT_EQ(add_three::IndexOf(add_three::CellOf(k)), k);
    }
    // The round trip above would also pass if both functions swapped column and row; this fixed
    // example pins the column-first order.
    EXPECT_EQ(add_three::CellOf(7), (Cell{1, 2}));
}

}  // namespace
