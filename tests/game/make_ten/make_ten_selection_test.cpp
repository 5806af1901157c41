// The Make Ten selection drawn with the finger: what joins, what is refused,
// going back, the running-sum display and what the release does.
#include "modes/make_ten/make_ten_selection.hpp"

#include <gtest/gtest.h>

#include "tests/game/make_ten/make_ten_boards.hpp"

namespace {

using namespace make_ten;
using make_ten_test::FromRows;

// Rows top first:
//   3  3  4  6  5
//   1  2  7 20 20
//   9  5  1 10 40
//   2  2  2  2  2
//   8  8  8  8  8
Numbers PathBoard() {
    // Cells are written column first although the literal lists rows, so Cell{3, 1} is the 20 in
    // the fourth column of the second row.
    return FromRows({{{3, 3, 4, 6, 5},
                      {1, 2, 7, 20, 20},
                      {9, 5, 1, 10, 40},
                      {2, 2, 2, 2, 2},
                      {8, 8, 8, 8, 8}}});
}

// Stands for a finger over no tile. Press and Drag both accept it: such a press leaves nothing
// selected, such a drag keeps the path as it was.
constexpr std::optional<Cell> kSeam = std::nullopt;

// Each case plays a whole gesture: Press starts the path, Drag changes it in place, and ReleaseOf
// judges what is left at the end.
TEST(MakeTenSelection, PathRules) {
    struct Case {
        const char* what;
        Cell press;
        std::vector<std::optional<Cell>> drags;
        std::vector<Cell> selected;  // after the last drag
        ReleaseAction action;
        // The sum before that drag took effect: for 3, 3, 4 the drags show 3 and 6, and the final
        // 10 is not among them. Going back shows the old sum too, so 3, 3, 2 and a return to the
        // first tile give 3, 6, 8.
        std::vector<int> shown;  // the display at each drag
    };
    // Several refusals are set up so that one rule decides. The 4 two cells from the first 3 would
    // fit the sum (7), so only distance refuses it. After 20 + 20 the 40 touches the last tile and
    // equals the running sum, yet no third tile joins. A lone 10 has the right sum but is still
    // undone. Cell{-1, 0} is next to the pressed corner, so adjacency alone must not let it in.
    const Case cases[] = {
        {"3 3 4 in a row make ten",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}},
         {{0, 0}, {1, 0}, {2, 0}},
         ReleaseAction::MakeTen,
         {3, 6}},
        {"9 and the 1 above", {0, 2}, {Cell{0, 1}}, {{0, 2}, {0, 1}}, ReleaseAction::MakeTen, {9}},
        {"a path may turn and go diagonally",
         {0, 1},
         {Cell{1, 2}, Cell{1, 1}, Cell{2, 2}},
         {{0, 1}, {1, 2}, {1, 1}, {2, 2}},
         ReleaseAction::Undo,
         {1, 6, 8}},
        {"6 then 5 is refused (11)", {3, 0}, {Cell{4, 0}}, {{3, 0}}, ReleaseAction::Undo, {6}},
        {"a tile two cells away is refused",
         {0, 0},
         {Cell{2, 0}},
         {{0, 0}},
         ReleaseAction::Undo,
         {3}},
        {"a sum below ten is undone",
         {0, 1},
         {Cell{1, 1}},
         {{0, 1}, {1, 1}},
         ReleaseAction::Undo,
         {1}},
        {"going back drops every later tile",
         {0, 0},
         {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}},
         {{0, 0}},
         ReleaseAction::Undo,
         {3, 6, 8}},
        {"going back one tile",
         {0, 0},
         {Cell{1, 0}, Cell{1, 1}, Cell{1, 0}},
         {{0, 0}, {1, 0}},
         ReleaseAction::Undo,
         {3, 6, 8}},
        {"and forward again",
         {0, 0},
         {Cell{1, 0}, Cell{1, 1}, Cell{1, 0}, Cell{2, 0}},
         {{0, 0}, {1, 0}, {2, 0}},
         ReleaseAction::MakeTen,
         {3, 6, 8, 6}},
        {"a 10 never joins a path", {2, 2}, {Cell{3, 2}}, {{2, 2}}, ReleaseAction::Undo, {1}},
        {"a lone 10 does nothing", {3, 2}, {}, {{3, 2}}, ReleaseAction::Undo, {}},
        {"a 10 does not join a 20", {3, 2}, {Cell{3, 1}}, {{3, 2}}, ReleaseAction::Undo, {10}},
        {"two touching 20s double",
         {3, 1},
         {Cell{4, 1}},
         {{3, 1}, {4, 1}},
         ReleaseAction::Double,
         {20}},
        {"a doubling takes one partner only",
         {3, 1},
         {Cell{4, 1}, Cell{4, 2}},
         {{3, 1}, {4, 1}},
         ReleaseAction::Double,
         {20, 40}},
        {"20 onto a touching 10 is refused",
         {3, 1},
         {Cell{3, 2}},
         {{3, 1}},
         ReleaseAction::Undo,
         {20}},
        {"a seam between tiles changes nothing",
         {0, 0},
         {kSeam, Cell{1, 0}, kSeam},
         {{0, 0}, {1, 0}},
         ReleaseAction::Undo,
         {3, 3, 6}},
        {"a cell off the board is no tile",
         {0, 0},
         {Cell{-1, 0}, Cell{5, 5}},
         {{0, 0}},
         ReleaseAction::Undo,
         {3, 3}},
    };
    const Numbers board = PathBoard();
    for (const auto& c : cases) {
        Selection s = Press(c.press);
        std::vector<int> shown;
        for (auto d : c.drags) {
            const auto change = Drag(s, board, d);
            // Ends the test on an empty result, because the next line reads through the optional.
            ASSERT_TRUE(change.has_value()) << c.what;
            shown.push_back(change->shownSum);
        }
        EXPECT_EQ(s.cells, c.selected) << c.what;
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(ReleaseOf(s, board), c.action) << c.what;
    }
}

TEST(MakeTenSelection, WhatEachDragReports) {
    const Numbers board = PathBoard();
    Selection s = Press(Cell{0, 0});
    auto change = Drag(s, board, Cell{1, 0});
    EXPECT_EQ(change->added, (Cell{1, 0}));
    EXPECT_TRUE(change->removed.empty());
    Drag(s, board, Cell{1, 1});
    change = Drag(s, board, Cell{0, 0});
    EXPECT_FALSE(change->added.has_value());
    // Dropped tiles are listed in path order, without the tile returned to.
    EXPECT_EQ(change->removed, (std::vector<Cell>{{1, 0}, {1, 1}}));
    // A refused tile neither joins nor drops anything.
    change = Drag(s, board, Cell{4, 4});
    EXPECT_FALSE(change->added.has_value());
    EXPECT_TRUE(change->removed.empty());
}

TEST(MakeTenSelection, APressResetsAndAMissedPressSelectsNothing) {
    const Numbers board = PathBoard();
    Selection s = Press(Cell{0, 0});
    Drag(s, board, Cell{1, 0});
    // The 8 in the far corner could not have joined the path 3, 3, so finding it alone shows that
    // the press discarded the old path.
    s = Press(Cell{4, 4});
    EXPECT_EQ(s.cells, (std::vector<Cell>{{4, 4}}));
    s = Press(kSeam);
    EXPECT_TRUE(s.cells.empty());
    // With nothing selected a drag does nothing, not even the display.
    EXPECT_FALSE(Drag(s, board, Cell{0, 0}).has_value());
    EXPECT_TRUE(s.cells.empty());
    // An empty selection gives Nothing, while a single pressed tile gives Undo in the cases above.
    EXPECT_EQ(ReleaseOf(s, board), ReleaseAction::Nothing);
}

}  // namespace
