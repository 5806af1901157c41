#pragma once
// How the simple players choose among a board's legal moves (paths of
// cells): the one with the most points, or any, ties and choices broken by
// one draw of the program's random source.
#include <cstddef>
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

// One of `choices` drawn uniformly, where a single choice is taken without a
// draw; nothing when there is none.
template <class Choice>
std::optional<Choice> DrawChoice(const std::vector<Choice>& choices, const Draw& draw) {
    if (choices.empty()) return std::nullopt;
    if (choices.size() == 1) return choices.front();
    return choices[static_cast<std::size_t>(DrawIn(draw, 0, static_cast<int>(choices.size())))];
}

}  // namespace board_value
