#pragma once
// Match Two's legal moves and two small players over them, for simulations.
#include <optional>
#include <vector>

#include "modes/match_two/match_two_rules.hpp"

namespace match_two {

// Every merge the board allows: pressed tiles columns outer and rows inner,
// targets in neighbour order. Both directions of a pair are listed (they
// close different columns).
std::vector<MergeChoice> LegalMoves(const Numbers& board);
// The move with the most points; ties broken by one draw. Nothing when the
// game is over.
std::optional<MergeChoice> GreedyMove(const Numbers& board, const Draw& draw);
// Any legal move, uniformly. Nothing when the game is over.
std::optional<MergeChoice> RandomMove(const Numbers& board, const Draw& draw);

}  // namespace match_two
