#pragma once
// Two players for simulations: a greedy one that takes the drop worth the
// most points, and one that drops anywhere it fits.
#include <optional>

#include "modes/merge_seven/merge_seven_move.hpp"

namespace merge_seven {

// A bot's choice: where the piece goes, and the pair's pose to turn it to
// first (the lying pose for a single tile).
struct Choice {
    Drop drop;
    PairPose pose;
    constexpr bool operator==(const Choice&) const = default;
};

// The drop with the most points; ties are broken by one draw among them.
// Nothing when the piece fits nowhere.
std::optional<Choice> GreedyChoice(const Numbers& board, const Offer& piece, bool crazyTime,
                                   const Draw& draw);
// Any drop that fits, uniformly. Nothing when the piece fits nowhere.
std::optional<Choice> RandomChoice(const Numbers& board, const Offer& piece, const Draw& draw);

}  // namespace merge_seven
