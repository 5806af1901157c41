/*
 * Turns finger events into changes of a small selection value, without touching tiles or
 * animation. Press replaces the selection, Drag edits it in place and reports the difference, and
 * ReleaseOf only reads it.
 */
#include "modes/make_ten/make_ten_selection.hpp"

#include <utility>

#include "core/cell_path.hpp"

namespace make_ten {

Selection Press(std::optional<Cell> cell) { return {board_value::StartPath(cell)}; }

std::optional<DragChange> Drag(Selection& selection, const Numbers& board,
                               std::optional<Cell> cell) {
    auto& cells = selection.cells;
    if (cells.empty()) return std::nullopt;
    DragChange change;
    change.shownSum = GetTotalSum(board, cells);
    // Off the tiles the selection stays as it is, but the sum is still reported.
    if (!cell || !OnBoard(*cell)) return change;

    if (auto dropped = board_value::GoBackTo(cells, *cell)) {
        change.removed = std::move(*dropped);
        return change;
    }
    const int number = At(board, *cell);
    // The first tile fixes the kind of move. After 3 and 4 the sum is 7, so a touching 3 is
    // accepted and a 4 is refused; from a 20, only one more 20 can join.
    const bool adds =
        At(board, cells.front()) < kTen
            ? number > 0 && change.shownSum + number <= kTen && AreNeighbors(cells.back(), *cell)
            : cells.size() == 1 && number == At(board, cells.front()) &&
                  AreNeighbors(cells.front(), *cell);
    if (adds) {
        cells.push_back(*cell);
        change.added = *cell;
    }
    return change;
}

int GetTotalSum(const Numbers& board, const std::vector<Cell>& cells) {
    int sum = 0;
    for (Cell c : cells) sum += At(board, c);
    return sum;
}

ReleaseAction ReleaseOf(const Selection& selection, const Numbers& board) {
    const auto& cells = selection.cells;
    if (cells.empty()) return ReleaseAction::Nothing;
    if (cells.size() == 1) return ReleaseAction::Undo;
    // Checking the first tile is enough, since Drag lets only an equal neighbour join a tile of 10
    // or more.
    if (At(board, cells.front()) >= kTen) return ReleaseAction::Double;
    if (GetTotalSum(board, cells) == kTen) return ReleaseAction::MakeTen;
    return ReleaseAction::Undo;
}

}  // namespace make_ten
