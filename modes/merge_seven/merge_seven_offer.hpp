#pragma once
// The offer below the board: whether the next piece is a single tile or a
// pair, and its numbers, drawn from the board's largest number.
#include <array>

#include "modes/merge_seven/merge_seven_rules.hpp"

namespace merge_seven {

// Which piece is waiting (`ModeSevenFreashCount`).
enum class Form { One = 0, Two = 1, None = 2 };

// The waiting piece: child 0 first; a single tile uses numbers[0] only.
struct Offer {
    Form form = Form::None;
    std::array<int, 2> numbers{};
    constexpr bool operator==(const Offer&) const = default;
};

// The first offer of a visit is drawn with this maximum.
inline constexpr int kFirstOfferMax = 2;
// A pair is offered when it fits and a draw in [0, 100) exceeds this.
inline constexpr int kPairThreshold = 48;

// Whether cell c has an empty side neighbour.
bool FindNeighborEmpty(const Numbers& board, Cell c);
// Whether two side-by-side cells are empty, so that a pair can be placed.
bool TwoChessConnectedAndNull(const Numbers& board);

// A single tile's number, uniform in 1..max.
int CreateOneChess(int max, const Draw& draw);
// A pair of two different numbers, both in 1..max (1 and 2 when max < 3).
std::array<int, 2> CreateTwoChess(int max, const Draw& draw);
// The next offer with numbers up to max: a pair with probability 51/100 when
// one fits, else a single tile. max is capped at 7; below 1 (an empty board)
// the offer is a single 1, drawn from nothing.
Offer CreateNewChess(const Numbers& board, int max, const Draw& draw);
// The maximum of the next-piece swap: the board's largest number, at least 2.
int NextOneMax(const Numbers& board);

// Timings of the next-piece swap, in seconds.
inline constexpr float kSwapShrink = 0.15f;
inline constexpr float kSwapGrow = 0.15f;

}  // namespace merge_seven
