/*
 * Chooses swipes for simulated games by trying directions on the board's value, leaving the board
 * itself unchanged.
 */
#include "modes/add_three/add_three_bot.hpp"

#include <algorithm>
#include <vector>

#include "core/move_pick.hpp"

namespace add_three {

using board_value::DrawChoice;

std::optional<MoveDir> GreedyMove(const Numbers& board, bool crazyTime, const Draw& draw) {
    std::vector<MoveDir> best;
    // Starts below zero so that a legal swipe worth 0 points, such as a plain slide, still becomes
    // a candidate.
    int bestPoints = -1;
    for (MoveDir dir : kDirections) {
        const Slid slid = SlideBoard(board, dir, crazyTime);
        if (slid.steps.empty()) continue;
        if (slid.points > bestPoints) {
            bestPoints = slid.points;
            best.clear();
        }
        if (slid.points == bestPoints) best.push_back(dir);
    }
    return DrawChoice(best, draw);
}

std::optional<MoveDir> RandomMove(const Numbers& board, const Draw& draw) {
    return DrawChoice(LegalMoves(board), draw);
}

}  // namespace add_three
