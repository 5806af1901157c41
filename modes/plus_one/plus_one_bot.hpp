#pragma once
// Two players for headless simulation: a greedy one (the tap whose merge
// scores most) and a random one (any cell). A tap never fails in Plus One, so
// both always answer; when no tap merges, greedy too can only miss.
#include "modes/plus_one/plus_one_rules.hpp"

namespace plus_one {

// The points of tapping cell c: group size × the raised number when the
// raised tile gathers a group of kMinGroup or more; 0 for a miss or an
// empty cell. Cascades are not counted (they depend on the refill draws).
int TapPoints(const Numbers& board, Cell c);
// The tap with the most points, ties broken by one draw; with no merging
// tap, a cell drawn uniformly among those with a tile.
Cell GreedyTap(const Numbers& board, const Draw& draw);
// A cell with a tile drawn uniformly.
Cell RandomTap(const Numbers& board, const Draw& draw);

}  // namespace plus_one
