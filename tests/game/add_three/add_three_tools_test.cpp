// The scissors cut, the refresh with its pair guarantee and the closing waves.
#include "modes/add_three/add_three_tools.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "modes/add_three/add_three_move.hpp"
#include "tests/game/add_three/add_three_fixture.hpp"

namespace {

using add_three::Cell;
using add_three::Collected;
using add_three::Numbers;
using add_three_test::FromRows;
using add_three_test::Stuck;

using Permutation = std::array<int, 25>;

// Leaves each cell where it is, so a refresh with it shows the effect of the pair step alone.
Permutation Identity() {
    Permutation p{};
    std::iota(p.begin(), p.end(), 0);
    return p;
}

// Entry k becomes 24 - k, so the first and last cells trade places and the middle one, 12, stays.
Permutation Reversed() {
    Permutation p = Identity();
    std::reverse(p.begin(), p.end());
    return p;
}

// Flattens a board into an ordered list, empty cells included as 0. Equal lists mean that a
// refresh moved numbers without losing, adding or changing one.
std::vector<int> Sorted(const Numbers& board) {
    std::vector<int> all;
    for (const auto& column : board) all.insert(all.end(), column.begin(), column.end());
    std::sort(all.begin(), all.end());
    return all;
}

// Cut answers with a new board, or with no value when the cell is empty or its column or row lies
// outside 0 to 4.
TEST(AddThreeTools, ScissorsCutOnlyANumberedCell) {
    Numbers board{};
    board[2][3] = 6;
    board[0][0] = 1;
    struct Case {
        Cell at;
        bool cuts;
    };
    const Case cases[] = {
        {{2, 3}, true}, {{0, 0}, true}, {{1, 1}, false}, {{-1, 0}, false}, {{0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.i << "," << c.at.j);
        const std::optional<Numbers> after = add_three::Cut(board, c.at);
        // Must stop the test on a mismatch, because the optional is dereferenced below.
        ASSERT_EQ(after.has_value(), c.cuts);
        if (!c.cuts) continue;
        Numbers expected = board;
        expected[c.at.i][c.at.j] = 0;
        EXPECT_EQ(*after, expected);  // no tile comes in
    }
}

// The single hole is enough: a board with an empty cell is not over, even if no neighbours fit.
TEST(AddThreeTools, ACutOnAFullStuckBoardDoesNotEndTheGame) {
    const Numbers cut = *add_three::Cut(Stuck(), Cell{4, 4});
    EXPECT_EQ(add_three::NumberedCount(cut), 24);
    EXPECT_FALSE(add_three::IsOver(cut));
}

// The pair is sought over collected positions, whether or not the cells are neighbours. The lowest
// position that has a partner comes first, then its lowest partner: with 6 at 4 and 20, and 1 and
// 2 at 7 and 8, the answer is 4 and 20.
TEST(AddThreeTools, RefreshPairUsesTheModesMergeRule) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> set;  // position, number; others distinct
        std::optional<std::pair<int, int>> pair;
    };
    const Case cases[] = {
        {"no pair", {}, std::nullopt},
        {"two 1s never merge", {{2, 1}, {9, 1}}, std::nullopt},
        {"two 2s never merge", {{0, 2}, {24, 2}}, std::nullopt},
        {"1 with 2", {{3, 2}, {11, 1}}, std::make_pair(3, 11)},
        {"equal 3s", {{5, 3}, {6, 3}}, std::make_pair(5, 6)},
        {"the first a wins", {{4, 6}, {20, 6}, {7, 1}, {8, 2}}, std::make_pair(4, 20)},
        {"then the first b", {{1, 1}, {2, 1}, {10, 2}, {12, 2}}, std::make_pair(1, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collected cells{};
        // Filler numbers are distinct and above 2, so a pair can come from the case's own entries
        // alone.
        for (int k = 0; k < 25; ++k) cells[k] = 1000 + k;  // distinct: nothing fits
        for (auto [p, v] : c.set) cells[p] = v;
        EXPECT_EQ(add_three::RefreshPair(cells), c.pair);
    }
}

TEST(AddThreeTools, RefreshOnAFullBoardPutsAFittingPairInTheTopCellsOfColumnZero) {
    // Nothing fits side by side, but there are equal 3s and 1s with 2s.
    const Numbers board = Stuck();
    for (const Permutation& p : {Identity(), Reversed()}) {
        const add_three::Refreshed r = add_three::Refresh(board, p);
        ASSERT_TRUE(r.pair);
        EXPECT_TRUE(add_three::CanAdd(r.board[0][0], r.board[0][1]))
            << r.board[0][0] << " and " << r.board[0][1];
        EXPECT_FALSE(add_three::IsOver(r.board));
        EXPECT_EQ(Sorted(r.board), Sorted(board));
    }
    // Reversed: the collected order runs backwards, the board's first cell
    // is its old last one.
    const add_three::Refreshed r = add_three::Refresh(board, Reversed());
    // Looks at the shuffled board rather than the final one, since moving the pair to the top of
    // column 0 may overwrite these cells' order.
    EXPECT_EQ(r.shuffled[0][0], board[4][4]);
    EXPECT_EQ(r.shuffled[4][4], board[0][0]);
}

TEST(AddThreeTools, RefreshNeverPairsTwoOnesOrTwoTwos) {
    // Two 1s and distinct larger numbers: nothing fits anywhere.
    Numbers board{};
    int k = 0;
    for (auto& column : board) {
        // The increment takes effect before the shift is evaluated, so the third cell gets 6 << 3
        // = 48 and the last 6 << 25 = 201326592, which still fits a 32-bit int.
        for (int& v : column) v = k++ < 2 ? 1 : 6 << k;  // two 1s, the rest distinct
    }
    const add_three::Refreshed r = add_three::Refresh(board, Identity());
    EXPECT_FALSE(r.pair);
    EXPECT_EQ(r.board, board);
}

// The pair step needs a full board. With a hole the player can already move, so the result must
// equal the plain shuffle although a 1 and a 2 are present.
TEST(AddThreeTools, RefreshWithAnEmptyCellOnlyShuffles) {
    Numbers board = Stuck();
    board[0][0] = 0;
    board[3][3] = 1;  // would give a pair on a full board
    board[4][3] = 2;
    const add_three::Refreshed r = add_three::Refresh(board, Reversed());
    EXPECT_FALSE(r.pair);
    EXPECT_EQ(r.board, r.shuffled);
    EXPECT_EQ(r.board[4][4], 0);  // the empty cell moved with the others
    EXPECT_EQ(Sorted(r.board), Sorted(board));
}

// A usable permutation names each index from 0 to 24 once. The first one here names 4 twice and
// leaves out 3, which would copy one cell and lose another; the second points past the last cell.
// In both cases the board comes back unchanged.
TEST(AddThreeTools, RefreshWithABrokenPermutationKeepsTheCells) {
    Permutation repeated = Identity();
    repeated[3] = 4;
    Permutation outside = Identity();
    outside[0] = 25;
    Numbers board{};
    board[1][2] = 3;
    for (const Permutation& p : {repeated, outside}) {
        EXPECT_EQ(add_three::Refresh(board, p).board, board);
    }
}

TEST(AddThreeTools, RefreshOfRandomFullBoardsAlwaysLeavesAMoveWhenOneExists) {
    std::mt19937 gen(3);
    const int numbers[] = {1, 2, 3, 6, 12, 24, 48};
    for (int run = 0; run < 200; ++run) {
        Numbers board{};
        for (auto& column : board) {
            for (int& v : column) v = numbers[gen() % 7];
        }
        Permutation p = Identity();
        std::shuffle(p.begin(), p.end(), gen);
        const add_three::Refreshed r = add_three::Refresh(board, p);
        EXPECT_EQ(Sorted(r.board), Sorted(board));
        // Without a pair the board may really be over, so a remaining move is demanded only when
        // one was found.
        if (r.pair) {
            EXPECT_FALSE(add_three::IsOver(r.board));
        }
        // A shuffle changes positions, not numbers, so whether a pair exists can be predicted from
        // the board before the refresh.
        EXPECT_EQ(r.pair.has_value(),
                  add_three::RefreshPair(add_three::Collect(board)).has_value());
    }
}

// The last field is the wave, the rank of the number among the distinct ones on the board: 2 is
// wave 0, both 3s share wave 1 and 12 is wave 2. The list itself stays in cell order.
TEST(AddThreeTools, ClosingWavesGoSmallestNumberFirst) {
    Numbers board{};
    board[0][0] = 3;
    board[0][1] = 2;
    board[4][4] = 3;
    board[2][2] = 12;
    const std::vector<add_three::ClosingText> texts = add_three::ClosingTexts(board);
    const std::vector<add_three::ClosingText> expected{
        {{0, 0}, 3, 1}, {{0, 1}, 2, 0}, {{2, 2}, 12, 2}, {{4, 4}, 3, 1}};
    EXPECT_EQ(texts, expected);
    // Three waves: the last starts at 1.0 s, lands 0.7 s later, the end screen 0.5 s after.
    EXPECT_FLOAT_EQ(add_three::ClosingDuration(board), 2.2f);
    // With no tiles there are no waves, and the 0.5 s before the end screen is all that remains.
    EXPECT_FLOAT_EQ(add_three::ClosingDuration(Numbers{}), 0.5f);
    EXPECT_EQ(add_three::ClosingTexts(Stuck()).size(), 25u);
}

}  // namespace
