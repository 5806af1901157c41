// The offer: single or pair, numbers by the board's largest number, the
// draws in their order, and the boards where no pair fits or no tile is left.
#include "modes/merge_seven/merge_seven_offer.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/merge_seven/merge_seven_fixture.hpp"

namespace {

using namespace merge_seven;
using merge_seven_test::Calm;
using merge_seven_test::ScriptedDraw;
using Ranges = std::vector<std::pair<int, int>>;

// The first draw is the first number itself. The second is an index into the remaining numbers in
// ascending order, so the two can't be equal and no redraw is needed. With maximum 6 and draws 3
// and 2, the rest is 1, 2, 4, 5, 6 and index 2 gives 4. Upper bounds are exclusive, and a maximum
// of 1 is raised to 2.
TEST(MergeSevenOffer, PairNumbersDifferAndFollowTheMaximum) {
    struct Case {
        int max;
        std::vector<int> draws;
        std::array<int, 2> pair;
        Ranges ranges;
    };
    const Case cases[] = {
        {1, {1, 0}, {1, 2}, {{1, 3}, {0, 1}}},
        {1, {2, 0}, {2, 1}, {{1, 3}, {0, 1}}},
        {2, {2, 0}, {2, 1}, {{1, 3}, {0, 1}}},
        {6, {3, 2}, {3, 4}, {{1, 7}, {0, 5}}},
        {7, {7, 5}, {7, 6}, {{1, 8}, {0, 6}}},
        {12, {1, 5}, {1, 7}, {{1, 8}, {0, 6}}},  // never above 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        ScriptedDraw draw(c.draws);
        EXPECT_EQ(CreateTwoChess(c.max, draw.draw()), c.pair);
        // The ranges are compared as well as the result, because a wrong bound could still give
        // the right pair from scripted values.
        EXPECT_EQ(draw.asked, c.ranges);
    }
}

TEST(MergeSevenOffer, EveryDrawOfAPairGivesTwoDifferentNumbersInRange) {
    for (int max = 1; max <= 7; ++max) {
        // A pair needs two different numbers, so a maximum of 1 still draws from 1 and 2.
        const int top = std::max(max, 2);
        for (int a = 1; a <= top; ++a) {
            // One number is already taken, which leaves top - 1 indices.
            for (int k = 0; k < top - 1; ++k) {
                ScriptedDraw draw({a, k});
                const auto pair = CreateTwoChess(max, draw.draw());
                EXPECT_NE(pair[0], pair[1]) << max << " " << a << " " << k;
                EXPECT_GE(std::min(pair[0], pair[1]), 1);
                EXPECT_LE(std::max(pair[0], pair[1]), top);
            }
        }
    }
}

// Unlike the pair, a single has no floor of 2: maximum 1 asks for {1, 2}, which can only give 1.
// The cap at 7 does hold, so maximum 9 asks for {1, 8}.
TEST(MergeSevenOffer, SingleNumberFromOneToTheMaximum) {
    struct Case {
        int max;
        int drawn;
        Ranges ranges;
    };
    for (const Case& c :
         {Case{1, 1, {{1, 2}}}, Case{4, 4, {{1, 5}}}, Case{7, 3, {{1, 8}}}, Case{9, 7, {{1, 8}}}}) {
        ScriptedDraw draw({c.drawn});
        EXPECT_EQ(CreateOneChess(c.max, draw.draw()), c.drawn);
        EXPECT_EQ(draw.asked, c.ranges) << c.max;
    }
}

TEST(MergeSevenOffer, PairOnlyWhenItFitsAndTheDrawIsAbove48) {
    Numbers isolated = Calm();
    // Calm() has no empty cell, so these three are the only gaps, and they lie diagonally apart.
    isolated[0][0] = isolated[2][2] = isolated[4][4] = 0;  // empty cells that touch nothing empty
    Numbers twoTouching = Calm();
    twoTouching[3][1] = twoTouching[3][2] = 0;
    struct Case {
        const char* name;
        Numbers board;
        std::vector<int> draws;
        Offer offer;
        Ranges ranges;
    };
    const Case cases[] = {
        {"empty board, 49", Numbers{}, {49, 2, 0}, {Form::Two, {2, 1}}, {{0, 100}, {1, 3}, {0, 1}}},
        {"empty board, 48", Numbers{}, {48, 2}, {Form::One, {2, 0}}, {{0, 100}, {1, 3}}},
        {"two touching", twoTouching, {99, 1, 0}, {Form::Two, {1, 2}}, {{0, 100}, {1, 3}, {0, 1}}},
        // No pair fits: no form draw at all, straight to the single number.
        {"isolated cells", isolated, {2}, {Form::One, {2, 0}}, {{1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraw draw(c.draws);
        EXPECT_EQ(CreateNewChess(c.board, 2, draw.draw()), c.offer);
        EXPECT_EQ(draw.asked, c.ranges);
        // A leftover value would mean that a draw the case expects was skipped.
        EXPECT_TRUE(draw.used_up());
    }
}

// Runs all 100 form values against both first numbers. The set folds the 200 offers into the
// distinct ones.
TEST(MergeSevenOffer, FreshGameOffersOneOrTwoOrThePairOfBoth) {
    std::set<std::pair<Form, std::array<int, 2>>> seen;
    for (int form = 0; form < 100; form += 1) {
        for (int a = 1; a <= 2; ++a) {
            // A single leaves the last value unused, so used_up() is not checked here. For a pair,
            // 0 is the only index left once one of two numbers is taken.
            ScriptedDraw draw({form, a, 0});
            const Offer o = CreateNewChess(Numbers{}, kFirstOfferMax, draw.draw());
            seen.insert({o.form, o.numbers});
        }
    }
    const std::set<std::pair<Form, std::array<int, 2>>> expected{
        {Form::One, {1, 0}}, {Form::One, {2, 0}}, {Form::Two, {1, 2}}, {Form::Two, {2, 1}}};
    EXPECT_EQ(seen, expected);
}

TEST(MergeSevenOffer, BoardWithoutTilesOffersASingleOneWithoutDrawing) {
    // The largest number of an empty board is -1: no range to draw from.
    ScriptedDraw draw({});
    // The maximum decides this, not the board: the same empty board with a maximum of 2 does draw,
    // as the tests above show.
    EXPECT_EQ(CreateNewChess(Numbers{}, GetMaxNumber(Numbers{}), draw.draw()),
              (Offer{Form::One, {1, 0}}));
    EXPECT_TRUE(draw.asked.empty());
}

TEST(MergeSevenOffer, NeighbourEmptinessAndPairRoom) {
    Numbers b = Calm();
    b[0][0] = 0;
    // The cell itself is empty, but only its neighbours count.
    EXPECT_FALSE(FindNeighborEmpty(b, {0, 0}));
    EXPECT_FALSE(TwoChessConnectedAndNull(b));
    b[1][0] = 0;  // beside it
    EXPECT_TRUE(FindNeighborEmpty(b, {0, 0}));
    EXPECT_TRUE(FindNeighborEmpty(b, {0, 1}));  // a filled cell with an empty neighbour
    EXPECT_TRUE(TwoChessConnectedAndNull(b));
    b[1][0] = 2, b[1][1] = 0;  // only diagonal: no pair
    EXPECT_FALSE(TwoChessConnectedAndNull(b));
    EXPECT_TRUE(TwoChessConnectedAndNull(Numbers{}));
    EXPECT_FALSE(TwoChessConnectedAndNull(Calm()));
}

// An empty board gives 2 here, where GetMaxNumber gives -1, so the swap has a range to draw from
// even without tiles.
TEST(MergeSevenOffer, NextPieceSwapDrawsUpToTheLargestNumberButAtLeastTwo) {
    struct Case {
        const char* name;
        Numbers board;
        int max;
    };
    Numbers low{};
    low[0][0] = 1, low[1][1] = 2;
    Numbers three{};
    three[2][2] = 3;
    Numbers seven = low;
    seven[4][4] = 7;
    for (const Case& c : {Case{"empty", Numbers{}, 2}, Case{"ones and twos", low, 2},
                          Case{"a three", three, 3}, Case{"a seven", seven, 7}}) {
        EXPECT_EQ(NextOneMax(c.board), c.max) << c.name;
    }
}

}  // namespace
