#pragma once
// Two players for headless simulation: a greedy one (the swipe with the most
// points, ties broken by a draw) and a random one (any swipe that moves).
#include <optional>

#include "modes/add_three/add_three_move.hpp"

namespace add_three {

// The legal swipe with the most points; among equals one drawn uniformly
// (no draw when one is best). Nothing when no swipe moves anything.
std::optional<MoveDir> GreedyMove(const Numbers& board, bool crazyTime, const Draw& draw);
// A legal swipe drawn uniformly (no draw when only one moves); nothing when
// no swipe moves anything.
std::optional<MoveDir> RandomMove(const Numbers& board, const Draw& draw);

}  // namespace add_three
