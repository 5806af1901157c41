/*
 * Picks one move by a random draw, either among all moves or among those with the most points.
 */
#include "core/move_pick.hpp"

#include <algorithm>
#include <iterator>

namespace board_value {

namespace {

// A draw outside [0, size) (a faulty source) is kept inside the range.
const Path& Pick(const std::vector<Path>& moves, const Draw& draw) {
    const int n = static_cast<int>(moves.size());
    return moves[static_cast<std::size_t>(DrawIn(draw, 0, n))];
}

}  // namespace

std::optional<Path> GreedyPick(const std::vector<Path>& moves,
                               const std::function<int(const Path&)>& points, const Draw& draw) {
    if (moves.empty()) return std::nullopt;
    int best = 0;
    // Points of 4, 9 and 9 give 9 and leave two moves to draw from. Each move is rated again
    // below, so points must answer the same both times.
    for (const auto& m : moves) best = std::max(best, points(m));
    std::vector<Path> top;
    std::copy_if(moves.begin(), moves.end(), std::back_inserter(top),
                 [&](const auto& m) { return points(m) == best; });
    return Pick(top, draw);
}

std::optional<Path> RandomPick(const std::vector<Path>& moves, const Draw& draw) {
    if (moves.empty()) return std::nullopt;
    return Pick(moves, draw);
}

}  // namespace board_value
