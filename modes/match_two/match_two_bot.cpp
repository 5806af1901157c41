/*
 * Lists the legal merges of a board and lets two simple players choose among them. Both players
 * start from LegalMoves and leave the final pick to DrawChoice, so the board is only read and the
 * randomness comes from the caller's draw.
 */
#include "modes/match_two/match_two_bot.hpp"

#include <algorithm>

#include "core/move_pick.hpp"

namespace match_two {

using board_value::DrawChoice;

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
        // A larger number drops the ties collected so far. With one pair of 4s and one pair of 8s,
        // only the two directions of the 8s are left for the draw.
        if (number > bestNumber) {
            best.clear();
            bestNumber = number;
        }
        if (number == bestNumber) best.push_back(m);
    }
    return DrawChoice(best, draw);
}

std::optional<MergeChoice> RandomMove(const Numbers& board, const Draw& draw) {
    return DrawChoice(LegalMoves(board), draw);
}

}  // namespace match_two
