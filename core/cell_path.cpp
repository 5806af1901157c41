/*
 * Starts a path and cuts it back in place.
 */
#include "core/cell_path.hpp"

#include <algorithm>

namespace board_value {

std::vector<Cell> StartPath(std::optional<Cell> cell) {
    std::vector<Cell> path;
    if (cell && OnBoard(*cell)) path.push_back(*cell);
    return path;
}

std::optional<std::vector<Cell>> GoBackTo(std::vector<Cell>& path, Cell cell) {
    const auto at = std::find(path.begin(), path.end(), cell);
    if (at == path.end()) return std::nullopt;
    // Copied before the erase destroys them; going back to the last cell gives an empty list,
    // which is not nullopt.
    std::vector<Cell> dropped(at + 1, path.end());
    path.erase(at + 1, path.end());
    return dropped;
}

}  // namespace board_value
