/*
 * Chooses taps for simulated play by trying each tile on a copy of the board. TapPoints values one
 * tap, GreedyTap keeps the cells with the highest value, and RandomTap ignores points. Both
 * players end in Pick, which takes one cell from a list through the caller's draw.
 */
#include "modes/plus_one/plus_one_bot.hpp"

#include <algorithm>
#include <vector>

#include "core/move_pick.hpp"

namespace plus_one {

namespace {

// With no tile at all the answer is the first cell.
Cell Pick(const std::vector<Cell>& cells, const Draw& draw) {
    return board_value::DrawChoice(cells, draw).value_or(Cell{0, 0});
}

std::vector<Cell> TiledCells(const Numbers& board) {
    std::vector<Cell> cells;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (board[i][j] > 0) cells.push_back({i, j});
        }
    }
    return cells;
}

}  // namespace

int TapPoints(const Numbers& board, Cell c) {
    if (c.i < 0 || c.i >= kSize || c.j < 0 || c.j >= kSize || board[c.i][c.j] <= 0) return 0;
    // The tile is raised before the search: a 2 tapped beside two joined 3s becomes a group of
    // three 3s, worth 9.
    Numbers raised = board;
    ++raised[c.i][c.j];
    const auto group = FindGroup(raised, c);
    if (static_cast<int>(group.size()) < kMinGroup) return 0;
    return MergePoints(static_cast<int>(group.size()), raised[c.i][c.j], false);
}

Cell GreedyTap(const Numbers& board, const Draw& draw) {
    std::vector<Cell> best;
    // The cheapest merge is three tiles of number 2, 6 points, so this starting value ties with no
    // tap.
    int bestPoints = 1;  // a miss scores 0: only merges compete
    for (Cell c : TiledCells(board)) {
        const int points = TapPoints(board, c);
        if (points > bestPoints) {
            bestPoints = points;
            best.clear();
        }
        if (points == bestPoints) best.push_back(c);
    }
    if (best.empty()) return RandomTap(board, draw);
    return Pick(best, draw);
}

Cell RandomTap(const Numbers& board, const Draw& draw) { return Pick(TiledCells(board), draw); }

}  // namespace plus_one
