#pragma once
// Match Two's refresh over plain values: the reshuffle of the 25 numbers and
// the guarantee that an equal pair, when the board has one, ends in the two
// top cells of the first column. Positions are in collected order, columns
// outer and rows inner (position = column × 5 + row).
#include <array>
#include <optional>
#include <utility>

#include "modes/match_two/match_two_rules.hpp"

namespace match_two {

inline constexpr int kCells = kSize * kSize;
// Seconds each tile takes to shrink away and to grow back.
inline constexpr float kRefreshShrink = 0.2f;
inline constexpr float kRefreshGrow = 0.2f;

using Permutation = std::array<int, kCells>;

// The cell of a position in collected order.
constexpr Cell CellAt(int position) { return {position / kSize, position % kSize}; }

// A permutation of 0..24: uniform draws until each value has come once, in
// order of first appearance.
Permutation RandomIndex(const Draw& draw);
// The first pair of positions a < b (a ascending, then b) with equal numbers.
std::optional<std::pair<int, int>> FirstEqualPair(const Numbers& board);

// A refresh, step by step.
struct Refresh {
    Permutation order{};                      // position k receives the number of position order[k]
    Numbers shuffled{};                       // the board after the hand-over
    std::optional<std::pair<int, int>> pair;  // the pair moved to positions 0 and 1
    Numbers board{};                          // the board the tiles grow back with
};
// Shuffles the board and moves its first equal pair to the front: the pair's
// first tile exchanges with position 0, then its second with position 1.
Refresh ResolveRefresh(const Numbers& board, const Draw& draw);

}  // namespace match_two
