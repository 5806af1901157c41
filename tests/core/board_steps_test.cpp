/*
 * Checks the board's rules on plain values, with no engine or scene: tiles falling into open
 * cells, a path walked back, numbers dealt from a pool and a choice made by one draw. Closing
 * columns and going back on a path change the value passed in, so those tests check both what is
 * returned and what is left. Randomness enters as a callable that is given a range, which lets the
 * tests supply fixed answers, including ones outside that range.
 */
#include "core/board_steps.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/cell_path.hpp"
#include "core/move_pick.hpp"
#include "core/number_pool.hpp"

namespace {

using board_value::Cell;
using board_value::Fall;

// Column 0 only, rows top to bottom; the other columns stay full.
board_value::Shown ColumnZero(const std::vector<bool>& rows) {
    // Expects five entries, one for each row, with true for a tile that is shown.
    board_value::Shown shown{};
    for (auto& column : shown) column.fill(true);
    for (int j = 0; j < 5; ++j) shown[0][j] = rows[j];
    return shown;
}

TEST(CloseColumns, TilesFallPastTheOpenCellsBottomUp) {
    struct Case {
        const char* what;
        std::vector<bool> rows;
        std::vector<Fall> falls;
    };
    // Each fall is a from cell and a to cell. With gaps at rows 1 and 3, the tile at row 4 stays,
    // the one at row 2 has one gap below it and lands at 3, and the one at row 0 has two and lands
    // at 2. Working from the bottom up means that a tile's target is already open when it moves.
    const Case cases[] = {
        {"full column", {true, true, true, true, true}, {}},
        {"open bottom",
         {true, true, true, true, false},
         {{{0, 3}, {0, 4}}, {{0, 2}, {0, 3}}, {{0, 1}, {0, 2}}, {{0, 0}, {0, 1}}}},
        {"two gaps", {true, false, true, false, true}, {{{0, 2}, {0, 3}}, {{0, 0}, {0, 2}}}},
        {"open top stays", {false, false, true, true, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board_value::Shown shown = ColumnZero(c.rows);
        EXPECT_EQ(board_value::CloseColumns(shown), c.falls);
        // The open cells end at the top of the column.
        int open = 0;
        for (bool r : c.rows) open += r ? 0 : 1;
        // With two open cells, rows 0 and 1 must end open and rows 2 to 4 shown.
        for (int j = 0; j < 5; ++j) EXPECT_EQ(shown[0][j], j >= open) << j;
    }
}

TEST(CellPath, GoingBackOntoThePathEndsItThere) {
    struct Case {
        const char* what;
        Cell to;
        std::optional<std::vector<Cell>> dropped;
        std::size_t left;
    };
    // An empty list and no value mean different things: going to the last cell is a valid step
    // that drops nothing, while a cell off the path gives no value and leaves the path alone.
    const Case cases[] = {
        {"onto the first", {0, 0}, std::vector<Cell>{{1, 0}, {2, 0}}, 1},
        {"onto the last", {2, 0}, std::vector<Cell>{}, 3},
        {"off the path", {3, 3}, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Cell> path{{0, 0}, {1, 0}, {2, 0}};
        EXPECT_EQ(board_value::GoBackTo(path, c.to), c.dropped);
        EXPECT_EQ(path.size(), c.left);
    }
    EXPECT_TRUE(board_value::StartPath(std::nullopt).empty());
    // Index 5 is just outside the five by five board, so no path starts there. The corner 4, 4 is
    // the last valid cell.
    EXPECT_TRUE(board_value::StartPath(Cell{5, 0}).empty());
    EXPECT_EQ(board_value::StartPath(Cell{4, 4}), (std::vector<Cell>{{4, 4}}));
}

TEST(NumberPool, ABrokenSourceStillDealsEveryNumberOnce) {
    // Zero marks an empty place. Dealing 3 empties [0, 0], so the source then keeps naming an
    // empty place and the 5 is found by the fallback. With nothing left the deal gives 0.
    board_value::Numbers pool{};
    pool[0][0] = 3;
    pool[2][4] = 5;
    // Always names [0, 0], then out of range: the deal falls back in board order.
    const board_value::Draw stuck = [](int, int) { return 0; };
    EXPECT_EQ(board_value::DealFromPool(pool, stuck), 3);
    EXPECT_EQ(board_value::DealFromPool(pool, stuck), 5);
    EXPECT_EQ(board_value::DealFromPool(pool, stuck), 0);
    const board_value::Draw wild = [](int, int) { return 99; };
    pool[4][4] = 7;
    EXPECT_EQ(board_value::DealFromPool(pool, wild), 7);
}

// A choice by one draw: a single choice is taken without asking the source,
// and a faulty source's answer is kept inside the choices.
TEST(DrawChoice, OneDrawKeptInsideTheChoices) {
    struct Case {
        const char* what;
        std::vector<int> choices;
        int answer;  // what the source says
        std::optional<int> picked;
        int draws;
    };
    // An answer is an index into the choices: 1 picks 5 from 4, 5, 6. An index of -3 is raised to
    // the first choice and 3 is lowered to the last.
    const Case cases[] = {
        {"no choice", {}, 0, std::nullopt, 0},    {"a single choice", {7}, 5, 7, 0},
        {"in range", {4, 5, 6}, 1, 5, 1},         {"below the range", {4, 5, 6}, -3, 4, 1},
        {"beyond the range", {4, 5, 6}, 3, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int draws = 0;
        // The upper bound is the number of choices and is exclusive, so for three choices the
        // valid answers are 0 to 2. The counter shows that no draw is spent when there is nothing
        // to decide.
        const board_value::Draw source = [&](int a, int b) {
            ++draws;
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, static_cast<int>(c.choices.size()));
            return c.answer;
        };
        EXPECT_EQ(board_value::DrawChoice(c.choices, source), c.picked);
        EXPECT_EQ(draws, c.draws);
    }
}

}  // namespace
