/*
 * Chooses a drop for a piece without a player, either one of the best-scoring landings or any
 * legal one at random. Both ways list the legal drops first and return nullopt when nothing can be
 * played.
 */
#include "modes/merge_seven/merge_seven_bot.hpp"

#include <algorithm>
#include <vector>

namespace merge_seven {

namespace {

std::vector<Choice> Choices(const Numbers& board, Form form) {
    std::vector<PairPose> poses;
    const auto drops = LegalDrops(board, form, &poses);
    std::vector<Choice> out;
    // Poses run parallel to the drops but are read only for the Two form; other forms get a
    // default pose.
    for (std::size_t k = 0; k < drops.size(); ++k) {
        out.push_back({drops[k], form == Form::Two ? poses[k] : PairPose{}});
    }
    return out;
}

// The list must not be empty; both callers check that first.
const Choice& Pick(const std::vector<Choice>& choices, const Draw& draw) {
    const int n = static_cast<int>(choices.size());
    return choices[static_cast<std::size_t>(board_value::DrawIn(draw, 0, n))];
}

}  // namespace

std::optional<Choice> GreedyChoice(const Numbers& board, const Offer& piece, bool crazyTime,
                                   const Draw& draw) {
    std::vector<Choice> best;
    // Starts below zero so that a landing worth 0 points still counts as a candidate.
    int bestPoints = -1;
    for (const Choice& c : Choices(board, piece.form)) {
        const auto move = ResolveLanding(board, piece, c.drop, crazyTime);
        if (!move) continue;
        // A better score empties the list and an equal one joins it: points of 0, 6, 6 leave the
        // two sixes to draw from.
        if (move->points > bestPoints) {
            bestPoints = move->points;
            best.clear();
        }
        if (move->points == bestPoints) best.push_back(c);
    }
    if (best.empty()) return std::nullopt;
    return Pick(best, draw);
}

std::optional<Choice> RandomChoice(const Numbers& board, const Offer& piece, const Draw& draw) {
    const auto choices = Choices(board, piece.form);
    if (choices.empty()) return std::nullopt;
    return Pick(choices, draw);
}

}  // namespace merge_seven
