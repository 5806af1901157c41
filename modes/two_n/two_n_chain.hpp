#pragma once
// The chain a finger draws on the 2N board, as a small state value: a press
// starts it afresh, a drag onto a direct neighbour of the last tile with the
// chain's number extends it, a drag back onto a chain tile shortens it to end
// there (however far back the finger jumped), and the release says whether
// it collapses. Cells come as std::optional: a touch in the seam between
// tiles or off the board finds no tile and changes nothing.
#include <optional>
#include <vector>

#include "modes/two_n/two_n_rules.hpp"

namespace two_n {

// The chain's cells, in drawing order.
struct Chain {
    std::vector<Cell> cells;
};

// A press starts a new chain at the tile under the finger (empty when there
// is none).
Chain Press(std::optional<Cell> cell);

// What one drag event changed.
struct DragChange {
    int shownValue = 0;         // the sum area: the chain's value before this event
    std::optional<Cell> added;  // a tile appended to the chain
    std::vector<Cell> removed;  // tiles dropped by going back, in chain order
};
// Moves the finger over `cell`. Nothing at all (not even the display) while
// the chain is empty.
std::optional<DragChange> Drag(Chain& chain, const Numbers& board, std::optional<Cell> cell);

// The chain's value (CheckAddSum): ChainValue of its number and length; 0
// for an empty chain.
int CheckAddSum(const Numbers& board, const Chain& chain);

// What a release does with the chain.
enum class ReleaseAction {
    Nothing,   // nothing was pressed
    Undo,      // one tile: it returns to its look, nothing changes
    Collapse,  // two or more: the chain collapses into its last tile
};
ReleaseAction ReleaseOf(const Chain& chain);

}  // namespace two_n
