#include "modes/match_two/match_two_bot.hpp"

#include <algorithm>

namespace match_two {

namespace {

std::optional<MergeChoice> Pick(const std::vector<MergeChoice>& moves, const Draw& draw) {
    if (moves.empty()) return std::nullopt;
    if (moves.size() == 1) return moves.front();
    const int last = static_cast<int>(moves.size()) - 1;
    return moves[static_cast<std::size_t>(board_value::DrawIn(draw, 0, last + 1))];
}

}  // namespace

std::vector<MergeChoice> LegalMoves(const Numbers& board) {
    std::vector<MergeChoice> moves;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            for (Cell n : EightNeighbors({i, j})) {
                if (CanAdd(board, {i, j}, n)) moves.push_back({{i, j}, n});
            }
        }
    }
    return moves;
}

std::optional<MergeChoice> GreedyMove(const Numbers& board, const Draw& draw) {
    // Every merge scores double its number, so the best moves merge the largest pair.
    std::vector<MergeChoice> best;
    int bestNumber = 0;
    for (const MergeChoice& m : LegalMoves(board)) {
        const int number = board[m.target.i][m.target.j];
        if (number > bestNumber) {
            best.clear();
            bestNumber = number;
        }
        if (number == bestNumber) best.push_back(m);
    }
    return Pick(best, draw);
}

std::optional<MergeChoice> RandomMove(const Numbers& board, const Draw& draw) {
    return Pick(LegalMoves(board), draw);
}

}  // namespace match_two
