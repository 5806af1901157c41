#pragma once
// Two simple players for a headless simulator: a greedy one that takes the
// move with the most points and a random one. Both pick among LegalMoves.
#include <optional>
#include <vector>

#include "modes/make_ten/make_ten_rules.hpp"

namespace make_ten {

// Points of a legal move (making ten or doubling), without Crazy Time.
int PointsOf(const Numbers& board, const std::vector<Cell>& path);
// The legal move with the most points, ties broken by one draw; nothing when
// no move is left.
std::optional<std::vector<Cell>> GreedyMove(const Numbers& board, const Draw& draw);
// A legal move drawn uniformly; nothing when no move is left.
std::optional<std::vector<Cell>> RandomMove(const Numbers& board, const Draw& draw);

}  // namespace make_ten
