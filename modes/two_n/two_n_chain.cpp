#include "modes/two_n/two_n_chain.hpp"

#include <algorithm>

namespace two_n {

Chain Press(std::optional<Cell> cell) {
    Chain chain;
    if (cell && OnBoard(*cell)) chain.cells.push_back(*cell);
    return chain;
}

std::optional<DragChange> Drag(Chain& chain, const Numbers& board, std::optional<Cell> cell) {
    auto& cells = chain.cells;
    if (cells.empty()) return std::nullopt;
    DragChange change;
    change.shownValue = CheckAddSum(board, chain);
    if (!cell || !OnBoard(*cell)) return change;

    const auto at = std::find(cells.begin(), cells.end(), *cell);
    if (at != cells.end()) {
        change.removed.assign(at + 1, cells.end());
        cells.erase(at + 1, cells.end());
        return change;
    }
    const int number = At(board, cells.back());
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
