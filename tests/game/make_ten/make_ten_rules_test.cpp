// Make Ten's plain rules: the deal of the fixed set, the picture rule, the
// neighbour order, the refill weights, the scissors refill number, points and
// praise.
#include "modes/make_ten/make_ten_rules.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "tests/game/make_ten/make_ten_boards.hpp"

namespace {

using namespace make_ten;
using make_ten_test::FromRows;
using make_ten_test::ScriptedDraw;
using make_ten_test::SeededDraw;

// A number outside the expected set becomes an extra key, so comparing two of these maps catches
// wrong numbers, empty cells counted under 0, and wrong quantities in one check.
std::map<int, int> Counts(const Numbers& b) {
    std::map<int, int> counts;
    for (const auto& column : b)
        for (int n : column) ++counts[n];
    return counts;
}

TEST(MakeTenDeal, EveryFreshBoardHoldsTheFixedSet) {
    // Six numbers four times and one 7 make 6 * 4 + 1 = 25 entries, one for each cell of the 5 x 5
    // board, so an equal count also means that no cell was left empty.
    const std::map<int, int> set{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 1}};
    SeededDraw seeded(3);
    // std::ref keeps one generator behind the draw, so its state advances from round to round; a
    // copy made for each deal would repeat the same board.
    const Draw draw = std::ref(seeded);
    Numbers first{};
    bool placesDiffer = false;
    for (int round = 0; round < 200; ++round) {
        const Numbers b = FreshBoard(draw);
        ASSERT_EQ(Counts(b), set);
        if (round == 0) first = b;
        // Round 0 compares the first board with itself and adds nothing; one later round with the
        // numbers in other places is enough. Without this a deal that ignored the random source
        // would pass.
        placesDiffer = placesDiffer || b != first;
    }
    EXPECT_TRUE(placesDiffer);
}

TEST(MakeTenDeal, DrawsColumnThenRowUntilAnEntryIsLeft) {
    // A copy, because each deal takes its entry out of the pool by setting it to 0, as the two
    // checks on the pool below show.
    Numbers pool = kInitNumber;
    // [4][4] is the 7; [4][4] again is taken, so [0][1] (a 2) comes next.
    ScriptedDraw script{{4, 4, 4, 4, 0, 1}};
    const Draw draw = std::ref(script);
    EXPECT_EQ(InitAssignNumber(pool, draw), 7);
    EXPECT_EQ(InitAssignNumber(pool, draw), 2);
    EXPECT_EQ(pool[4][4], 0);
    EXPECT_EQ(pool[0][1], 0);
    // The upper bound is exclusive: (0, 5) gives the indices 0 to 4. Redraws after a taken entry
    // must ask for the same range as first draws.
    for (auto range : script.asked) EXPECT_EQ(range, std::make_pair(0, 5));
}

// Redrawing alone could never finish this deal, since the source keeps naming one entry.
// FreshBoard has to reach the other 24 entries some other way, and the full set must still come
// out.
TEST(MakeTenDeal, AStuckRandomSourceStillDealsTheSet) {
    // Always [0][0]: after the first deal every draw misses.
    const Draw stuck = [](int, int) { return 0; };
    EXPECT_EQ(Counts(FreshBoard(stuck)),
              (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 1}}));
}

TEST(MakeTenPicture, NumbersUpToTenThenPowersOfTheTenth) {
    struct Case {
        int number;
        std::optional<int> sprite;
    };
    // From 20 up the picture is the power of two in a tenth of the number: 80 is 10 * 2^3, so 3,
    // and 20480 is 10 * 2^11, so 11. 40960 would need 12 and shows 1 instead, as do 30 and 1 <<
    // 30, which are not ten times a power of two. A negative number has no picture.
    for (auto c : {Case{1, 1}, Case{7, 7}, Case{10, 10}, Case{0, 0}, Case{-2, std::nullopt},
                   Case{20, 1}, Case{40, 2}, Case{80, 3}, Case{30, 1}, Case{10240, 10},
                   Case{20480, 11}, Case{40960, 1}, Case{1 << 30, 1}}) {
        EXPECT_EQ(SpriteNumberOf(c.number), c.sprite) << c.number;
    }
}

// The order is part of the rule, not a detail: the scissors refill takes the first fitting
// neighbour, so another order would change its number. Columns go left to right, each from the top
// down, without the cell itself.
TEST(MakeTenNeighbours, EightInColumnOrder) {
    EXPECT_EQ(EightNeighbors({0, 0}), (std::vector<Cell>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(EightNeighbors({2, 2}),
              (std::vector<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(EightNeighbors({4, 2}).size(), 5u);
    EXPECT_TRUE(AreNeighbors({1, 1}, {2, 2}));
    EXPECT_FALSE(AreNeighbors({1, 1}, {1, 1}));
    EXPECT_FALSE(AreNeighbors({1, 1}, {3, 1}));
}

TEST(MakeTenRefill, OneToSevenWithFiveSixAndSevenSharingTheSeventh) {
    // Every outcome of the two draws, each first draw weighing 3 (the second
    // draw's three values): the result's weight out of 21.
    std::map<int, int> weight;
    for (int r = 1; r <= 7; ++r) {
        for (int second = 0; second < 3; ++second) {
            ScriptedDraw script{{r, second}};
            const int n = RefillNumber(std::ref(script));
            // A first draw of 1 to 6 counts three times, as the unused second value runs through
            // its loop. First draws of 7 split into one each of 5, 6 and 7, so 5 weighs 3 + 1 = 4
            // and the total stays 7 * 3 = 21.
            ++weight[n];
            ASSERT_EQ(script.asked.front(), std::make_pair(1, 8));
            if (r == 7) {
                ASSERT_EQ(script.asked.size(), 2u);
                EXPECT_EQ(script.asked[1], std::make_pair(0, 3));
            } else {
                EXPECT_EQ(script.asked.size(), 1u);
            }
        }
    }
    EXPECT_EQ(weight, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 1}}));
}

TEST(MakeTenRefill, ScissorsNumberFromTheTopCellsNeighbours) {
    struct Case {
        const char* what;
        Numbers board;
        Cell top;
        int number;
    };
    // A neighbour n in 3..7 gives 10 - n. In the first case the 4 at [1,1] comes before the 6 at
    // [2,1], so the answer is 6 and not 4. The 1s from the third row down are filler that does not
    // touch the top cell.
    const Case cases[] = {
        // Neighbours of [1, 0]: [0,0] [0,1] [1,1] [2,0] [2,1].
        {"first neighbour in 3..7 is a 4",
         FromRows({{{9, 0, 2, 1, 1},
                    {8, 4, 6, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         6},
        // No 3..7 around; [0,1] is a 2 whose first neighbour [0,0] (9) is too
        // big, its next one [0,2] is a 4: 10 − 2 − 4.
        {"a small neighbour and its partner",
         FromRows({{{9, 0, 20, 1, 1},
                    {2, 8, 9, 1, 1},
                    {4, 9, 9, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         4},
        {"all neighbours 10 or more",
         FromRows({{{40, 0, 80, 1, 1},
                    {20, 10, 160, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         10},
        // 8s and 9s only below 10, no 2 or less: no candidate, the smallest.
        {"no candidate",
         FromRows({{{9, 0, 20, 1, 1},
                    {8, 9, 40, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         8},
        // A corner: [0,1] [1,0] [1,1].
        {"corner with a 7",
         FromRows({{{0, 9, 1, 1, 1},
                    {9, 7, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {0, 0},
         3},
    };
    for (const auto& c : cases) EXPECT_EQ(ScissorsRefillNumber(c.board, c.top), c.number) << c.what;
}

TEST(MakeTenScore, PointsAndPraise) {
    EXPECT_EQ(MakeTenPoints(false), 10);
    EXPECT_EQ(MakeTenPoints(true), 20);
    // The points of a doubling are the new number, not the old one: two 20s give 40, and crazy
    // time doubles that to 80.
    EXPECT_EQ(DoublePoints(20, false), 40);
    EXPECT_EQ(DoublePoints(20, true), 80);
    EXPECT_EQ(DoubledNumber(1 << 30), INT_MAX);
    EXPECT_EQ(DoublePoints(1 << 29, true), INT_MAX);
    struct Case {
        int count;
        Praise praise;
        const char* sound;
        const char* banner;
    };
    // The counts sit on both sides of each step: 4 is the last without praise, 5 and 6 have a
    // level each, and from 7 on the level stays the same. The sound and the banner of one level
    // can have different names, such as nice and cool.
    for (auto c : {Case{2, Praise::None, "", ""}, Case{4, Praise::None, "", ""},
                   Case{5, Praise::Good, "Audio/good", "Sprites/English/good"},
                   Case{6, Praise::Cool, "Audio/nice", "Sprites/English/cool"},
                   Case{7, Praise::Wonderful, "Audio/excellent", "Sprites/English/wonderful"},
                   Case{10, Praise::Wonderful, "Audio/excellent", "Sprites/English/wonderful"}}) {
        EXPECT_EQ(PraiseForPath(c.count), c.praise) << c.count;
        EXPECT_STREQ(PraiseSound(c.praise), c.sound) << c.count;
        EXPECT_STREQ(PraiseBanner(c.praise), c.banner) << c.count;
    }
}

}  // namespace
