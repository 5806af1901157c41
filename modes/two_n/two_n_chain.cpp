/*
 * Edits a Chain value from finger events: Press replaces it, Drag grows or shortens it, and
 * ReleaseOf judges it by length alone. The caller keeps the chain between events and passes the
 * current board in.
 */
#include "modes/two_n/two_n_chain.hpp"

#include <utility>

#include "core/cell_path.hpp"

namespace two_n {

Chain Press(std::optional<Cell> cell) { return {board_value::StartPath(cell)}; }

std::optional<DragChange> Drag(Chain& chain, const Numbers& board, std::optional<Cell> cell) {
    auto& cells = chain.cells;
    if (cells.empty()) return std::nullopt;
    DragChange change;
    // Taken before the edit, so the drag that adds a third tile reports the value of two.
    change.shownValue = CheckAddSum(board, chain);
    if (!cell || !OnBoard(*cell)) return change;

    if (auto dropped = board_value::GoBackTo(cells, *cell)) {
        change.removed = std::move(*dropped);
        return change;
    }
    const int number = At(board, cells.back());
    // Without the test for a positive number, a chain begun on an empty cell could grow over other
    // empty cells.
    if (number > 0 && At(board, *cell) == number && AreNeighbors(cells.back(), *cell)) {
        cells.push_back(*cell);
        change.added = *cell;
    }
    return change;
}

int CheckAddSum(const Numbers& board, const Chain& chain) {
    if (chain.cells.empty()) return 0;
    return ChainValue(At(board, chain.cells.back()), static_cast<int>(chain.cells.size()));
}

ReleaseAction ReleaseOf(const Chain& chain) {
    if (chain.cells.empty()) return ReleaseAction::Nothing;
    if (chain.cells.size() == 1) return ReleaseAction::Undo;
    return ReleaseAction::Collapse;
}

}  // namespace two_n
