#pragma once
// The selection a finger draws on the Make Ten board, as a small state value:
// a press starts it afresh, drags grow it (a touching tile below 10 while the
// sum stays at most 10, or one equal neighbour of a tile of 10 or more) and
// shrink it (going back onto a selected tile), and the release says what the
// selection does. Cells come as std::optional: a touch in the seam between
// tiles or off the board finds no tile and changes nothing.
#include <optional>
#include <vector>

#include "modes/make_ten/make_ten_rules.hpp"

namespace make_ten {

// The selected cells, in the order chosen.
struct Selection {
    std::vector<Cell> cells;
};

// A press starts a new selection at the tile under the finger (empty when
// there is none).
Selection Press(std::optional<Cell> cell);

// What one drag event changed.
struct DragChange {
    int shownSum = 0;           // the running-sum display: the sum before this event
    std::optional<Cell> added;  // a tile appended to the selection
    std::vector<Cell> removed;  // tiles dropped by going back, in selection order
};
// Moves the finger over `cell`. Nothing at all (not even the display) while
// the selection is empty.
std::optional<DragChange> Drag(Selection& selection, const Numbers& board,
                               std::optional<Cell> cell);

// Sum of the numbers of the cells.
int GetTotalSum(const Numbers& board, const std::vector<Cell>& cells);

// What a release does with the selection.
enum class ReleaseAction {
    Nothing,  // nothing was selected
    Undo,     // the selected tiles return to their look (one tile, or a sum other than 10)
    MakeTen,  // the path collapses into its last tile, which becomes 10
    Double,   // the first tile (10 or more) joins the second, which doubles
};
ReleaseAction ReleaseOf(const Selection& selection, const Numbers& board);

}  // namespace make_ten
