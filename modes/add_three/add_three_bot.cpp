#include "modes/add_three/add_three_bot.hpp"

#include <algorithm>
#include <vector>

namespace add_three {

namespace {

std::optional<MoveDir> Pick(const std::vector<MoveDir>& dirs, const Draw& draw) {
    if (dirs.empty()) return std::nullopt;
    if (dirs.size() == 1) return dirs.front();
    const int n = static_cast<int>(dirs.size());
    return dirs[static_cast<std::size_t>(board_value::DrawIn(draw, 0, n))];
}

}  // namespace

std::optional<MoveDir> GreedyMove(const Numbers& board, bool crazyTime, const Draw& draw) {
    std::vector<MoveDir> best;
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
    return Pick(best, draw);
}

std::optional<MoveDir> RandomMove(const Numbers& board, const Draw& draw) {
    return Pick(LegalMoves(board), draw);
}

}  // namespace add_three
