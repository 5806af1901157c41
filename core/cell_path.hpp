#pragma once
// A path of cells a finger draws over the board (a selection, a chain): a
// press starts it, going back onto one of its cells shortens it to end there.
#include <optional>
#include <vector>

#include "core/board_value.hpp"

namespace board_value {

// The path a press starts: the cell under the finger, or empty when there is
// none (a seam between tiles, off the board).
std::vector<Cell> StartPath(std::optional<Cell> cell);

// When `cell` is on the path, the path ends there (however far back the
// finger jumped) and the dropped cells come back in path order; nothing
// otherwise.
std::optional<std::vector<Cell>> GoBackTo(std::vector<Cell>& path, Cell cell);

}  // namespace board_value
