// The 2N chain drawn with the finger: equal direct neighbours only, going
// back, the value display and what the release does.
#include "modes/two_n/two_n_chain.hpp"

#include <gtest/gtest.h>

#include "tests/game/two_n/two_n_boards.hpp"

namespace {

using namespace two_n;
using two_n_test::FromRows;

// Rows top first.
Numbers ChainBoard() {
    // Written by rows, but read as [column][row]: Cell{2, 1} is the third number of the second
    // row, a 2.
    return FromRows(
        {{{2, 2, 2, 4, 8}, {4, 8, 2, 4, 8}, {8, 4, 4, 2, 8}, {2, 8, 4, 8, 8}, {4, 2, 8, 2, 8}}});
}

// A finger position over no cell, used both as a drag and as a press.
constexpr std::optional<Cell> kSeam = std::nullopt;

TEST(TwoNChain, ChainRules) {
    struct Case {
        const char* what;
        Cell press;
        std::vector<std::optional<Cell>> drags;
        std::vector<Cell> chain;  // after the last drag
        ReleaseAction action;
        int value;               // what the chain is worth at the release
        // Each entry is the chain's value before that drag took effect, so the display lags one
        // step. With three 2s the second drag shows 4, the worth of two tiles; a jump back from
        // four 2s to one shows 8 although the chain is then worth 2.
        std::vector<int> shown;  // the sum area at each drag
    };
    // A chain is worth the largest power of two not above its sum: three 2s sum to 6 and give 4,
    // five 8s sum to 40 and give 32. Two tiles are enough to collapse; a single tile is undone.
    const Case cases[] = {
        {"three 2s in a row",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}},
         {{0, 0}, {1, 0}, {2, 0}},
         ReleaseAction::Collapse,
         4,
         {2, 4}},
        {"four 2s round a corner",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}, Cell{2, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         ReleaseAction::Collapse,
         8,
         {2, 4, 4}},
        {"three 4s",
         {1, 2},
         {Cell{2, 2}, Cell{2, 3}},
         {{1, 2}, {2, 2}, {2, 3}},
         ReleaseAction::Collapse,
         8,
         {4, 8}},
        {"five 8s",
         {4, 0},
         {Cell{4, 1}, Cell{4, 2}, Cell{4, 3}, Cell{4, 4}},
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         ReleaseAction::Collapse,
         32,
         {8, 16, 16, 32}},
        {"a diagonal step is ignored", {1, 0}, {Cell{2, 1}}, {{1, 0}}, ReleaseAction::Undo, 2, {2}},
        {"a far step is ignored", {0, 0}, {Cell{2, 0}}, {{0, 0}}, ReleaseAction::Undo, 2, {2}},
        {"another number is ignored", {0, 0}, {Cell{0, 1}}, {{0, 0}}, ReleaseAction::Undo, 2, {2}},
        {"a tile next to an earlier one only",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}, Cell{0, 1}},
         {{0, 0}, {1, 0}, {2, 0}},
         ReleaseAction::Collapse,
         4,
         {2, 4, 4}},
        {"jumping back over several tiles",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}, Cell{2, 1}, Cell{0, 0}},
         {{0, 0}},
         ReleaseAction::Undo,
         2,
         {2, 4, 4, 8}},
        {"back to the middle",
         {0, 0},
         {Cell{1, 0}, Cell{2, 0}, Cell{2, 1}, Cell{1, 0}},
         {{0, 0}, {1, 0}},
         ReleaseAction::Collapse,
         4,
         {2, 4, 4, 8}},
        {"a seam changes nothing",
         {0, 0},
         {kSeam, Cell{1, 0}, kSeam},
         {{0, 0}, {1, 0}},
         ReleaseAction::Collapse,
         4,
         {2, 2, 4}},
        {"off the board",
         {4, 4},
         {Cell{5, 4}, Cell{4, 5}},
         {{4, 4}},
         ReleaseAction::Undo,
         8,
         {8, 8}},
        {"press and release", {3, 3}, {}, {{3, 3}}, ReleaseAction::Undo, 8, {}},
    };
    const Numbers board = ChainBoard();
    for (const auto& c : cases) {
        Chain chain = Press(c.press);
        std::vector<int> shown;
        for (auto d : c.drags) {
            const auto change = Drag(chain, board, d);
            // Once a tile is pressed, every drag here reports a change, even an ignored step or a
            // seam, because the display value is still needed. The assert also guards the access
            // below.
            ASSERT_TRUE(change.has_value()) << c.what;
            shown.push_back(change->shownValue);
        }
        // Cells are compared in order, since the last one is where the next step must start.
        EXPECT_EQ(chain.cells, c.chain) << c.what;
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(ReleaseOf(chain), c.action) << c.what;
        EXPECT_EQ(CheckAddSum(board, chain), c.value) << c.what;
    }
}

TEST(TwoNChain, GoingBackReportsTheDroppedTiles) {
    const Numbers board = ChainBoard();
    Chain chain = Press(Cell{0, 0});
    EXPECT_EQ(Drag(chain, board, Cell{1, 0})->added, (Cell{1, 0}));
    Drag(chain, board, Cell{2, 0});
    Drag(chain, board, Cell{2, 1});
    // Returning to the first tile drops everything after it in one drag. The tile stepped on
    // stays, and the dropped ones are listed in chain order, not from the end backwards.
    const auto back = Drag(chain, board, Cell{0, 0});
    EXPECT_FALSE(back->added.has_value());
    EXPECT_EQ(back->removed, (std::vector<Cell>{{1, 0}, {2, 0}, {2, 1}}));
}

TEST(TwoNChain, APressResetsAndAMissedPressDrawsNothing) {
    const Numbers board = ChainBoard();
    Chain chain = Press(Cell{0, 0});
    Drag(chain, board, Cell{1, 0});
    // A press that misses replaces the old chain with an empty one. Dragging onto a valid tile
    // afterwards cannot start a chain, so Drag gives no change and the release has nothing to
    // undo.
    chain = Press(kSeam);
    EXPECT_TRUE(chain.cells.empty());
    EXPECT_FALSE(Drag(chain, board, Cell{0, 0}).has_value());
    EXPECT_EQ(ReleaseOf(chain), ReleaseAction::Nothing);
    EXPECT_EQ(CheckAddSum(board, chain), 0);
}

}  // namespace
