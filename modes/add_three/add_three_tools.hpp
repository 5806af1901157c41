#pragma once
// Add Three's side of the tools and of the end of a game, over plain boards:
// the scissors cut, the refresh's reshuffle with its pair guarantee, and the
// waves of the closing animation.
#include <optional>
#include <utility>
#include <vector>

#include "modes/add_three/add_three_rules.hpp"

namespace add_three {

inline constexpr float kCutShrink = 0.2f;      // a cut tile shrinking to nothing
inline constexpr float kRefreshShrink = 0.2f;  // every cell shrinking before the reshuffle
inline constexpr float kRefreshGrow = 0.2f;    // and growing back after it

// The board after cutting `at`; nothing when `at` is off the board or empty
// (the scissors then stay armed). A cut adds no tile and ends no game.
std::optional<Numbers> Cut(const Numbers& board, Cell at);

// The numbers in collected order (index = column × 5 + row) and back.
using Collected = std::array<int, kCells>;
Collected Collect(const Numbers& board);
Numbers Uncollect(const Collected& cells);

// The first pair of collected positions a < b whose numbers merge by this
// mode's rule (1 with 2, equal numbers of 3 and more); nothing when none.
std::optional<std::pair<int, int>> RefreshPair(const Collected& cells);

// A refresh: cell k takes the content of cell permutation[k]; on a board
// with no empty cell the first merging pair then moves to positions 0 and 1
// (the two top cells of the first column). No points.
struct Refreshed {
    Numbers shuffled{};                       // after the hand-over
    std::optional<std::pair<int, int>> pair;  // the positions moved to the front
    Numbers board{};                          // the final board
};
// `permutation` must hold each of 0..24 once (the refresh's random
// permutation); otherwise the cells keep their places.
Refreshed Refresh(const Numbers& board, const std::array<int, kCells>& permutation);

// One closing text: the cell's number flies off in wave `wave`.
struct ClosingText {
    Cell cell;
    int number = 0;
    int wave = 0;  // rank of the number among the board's distinct numbers
    constexpr bool operator==(const ClosingText&) const = default;
};
inline constexpr float kClosingWave = 0.5f;      // between two waves
inline constexpr float kClosingTextLife = 0.7f;  // shrink 0.2 s, then grow and rise 0.5 s
inline constexpr float kClosingEndDelay = 0.5f;  // from the last landing to the end screen
// Every numbered cell, columns outer and rows inner, with its wave; the
// smallest number goes first. Empty cells send nothing.
std::vector<ClosingText> ClosingTexts(const Numbers& board);
// Seconds from the start of the closing animation to the end screen.
float ClosingDuration(const Numbers& board);

}  // namespace add_three
