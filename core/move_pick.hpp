#pragma once
// How the simple players choose among a board's legal moves (paths of
// cells): the one with the most points, or any, ties and choices broken by
// one draw of the program's random source.
#include <functional>
#include <optional>
#include <vector>

#include "core/board_value.hpp"

namespace board_value {

using Path = std::vector<Cell>;

// A move with the most `points`, ties broken by one draw; nothing when there
// is no move.
std::optional<Path> GreedyPick(const std::vector<Path>& moves,
                               const std::function<int(const Path&)>& points, const Draw& draw);
// A move drawn uniformly; nothing when there is no move.
std::optional<Path> RandomPick(const std::vector<Path>& moves, const Draw& draw);

}  // namespace board_value
