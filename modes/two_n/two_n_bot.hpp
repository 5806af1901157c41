#pragma once
// The legal moves of a 2N board and two simple players for a headless
// simulator: a greedy one that takes the chain with the most points and a
// random one.
#include <optional>
#include <vector>

#include "modes/two_n/two_n_rules.hpp"

namespace two_n {

// Every chain that collapses, one per distinct outcome (the set of cells and
// the last cell), as the finger would draw it. The search stops after a
// hundred thousand states (boards of huge equal regions), listing what it
// found.
std::vector<std::vector<Cell>> LegalMoves(const Numbers& board);
// Points of a chain (without Crazy Time); 0 when it is no chain.
int PointsOf(const Numbers& board, const std::vector<Cell>& chain);
// The chain with the most points, ties broken by one draw; nothing when no
// move is left.
std::optional<std::vector<Cell>> GreedyMove(const Numbers& board, const Draw& draw);
// A chain drawn uniformly among the legal moves; nothing when no move is left.
std::optional<std::vector<Cell>> RandomMove(const Numbers& board, const Draw& draw);

}  // namespace two_n
