/*
 * Computes groups, merge targets and starting boards without changing the board passed in.
 * FindGroup gathers equal neighbours depth first, and FindFirstGroup runs it cell by cell until a
 * group is large enough. MoveTargets then says which tile each member moves onto. FreshBoard
 * numbers its cells through AvoidRepeat, which relies on the neighbours numbered before.
 */
#include "modes/plus_one/plus_one_rules.hpp"

#include <algorithm>
#include <iterator>

namespace plus_one {

namespace {

using board_value::OnBoard;
using board_value::ShareSide;

bool Contains(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// The cell at must already be in group, which doubles as the visited list: a neighbour is added
// before the recursion, so the search cannot come back to it.
void Collect(const Numbers& board, Cell at, std::vector<Cell>& group) {
    const int number = board[at.i][at.j];
    for (Cell n : FourNeighbors(at)) {
        if (board[n.i][n.j] == number && !Contains(group, n)) {
            group.push_back(n);
            Collect(board, n, group);
        }
    }
}

int DrawFrom(const std::vector<int>& values, const Draw& draw) {
    // Five starting numbers less at most two leave three or more, so this only guards the draw
    // against an empty range.
    if (values.empty()) return kStartNumbers[0];
    return values[static_cast<std::size_t>(
        board_value::DrawIn(draw, 0, static_cast<int>(values.size())))];
}

}  // namespace

std::vector<Cell> FindGroup(const Numbers& board, Cell start) {
    std::vector<Cell> group{start};
    if (OnBoard(start)) Collect(board, start, group);
    return group;
}

std::vector<int> MoveTargets(const std::vector<Cell>& group, const std::vector<int>& steps) {
    std::vector<int> targets(group.size(), -1);
    for (std::size_t t = 1; t < group.size(); ++t) {
        // steps must match group index by index. A row of three with steps 0, 1, 2 gets targets
        // -1, 0, 1; among several closer neighbours the earliest in the group wins.
        for (std::size_t u = 0; u < group.size(); ++u) {
            if (u != t && ShareSide(group[t], group[u]) && steps[u] == steps[t] - 1) {
                targets[t] = static_cast<int>(u);
                break;
            }
        }
    }
    return targets;
}

std::optional<std::vector<Cell>> FindFirstGroup(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            // Zeros match each other like any other number, so the scan expects a board whose gaps
            // have been refilled.
            auto group = FindGroup(board, {i, j});
            if (static_cast<int>(group.size()) >= kMinGroup) return group;
        }
    }
    return std::nullopt;
}

std::vector<Cell> HiddenCells(const Visible& visible) {
    std::vector<Cell> out;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (!visible[i][j]) out.push_back({i, j});
        }
    }
    return out;
}

Praise PraiseForCombo(int combo) {
    // Thresholds are tested from the highest down, so a combo of 6 falls through to Cool.
    if (combo >= 7) return Praise::Wonderful;
    if (combo >= 5) return Praise::Cool;
    if (combo >= 3) return Praise::Good;
    return Praise::None;
}

int GetDifferentOneNumber(int compareNumber, const Draw& draw) {
    return GetDifferentTwoNumber(compareNumber, compareNumber, draw);
}

int GetDifferentTwoNumber(int firstNumber, int secondNumber, const Draw& draw) {
    std::vector<int> values;
    std::copy_if(kStartNumbers.begin(), kStartNumbers.end(), std::back_inserter(values),
                 [&](int v) { return v != firstNumber && v != secondNumber; });
    return DrawFrom(values, draw);
}

int AvoidRepeat(const Numbers& board, int i, int j, const Draw& draw) {
    if (i == 0 && j == 0) {
        return DrawFrom(std::vector<int>(kStartNumbers.begin(), kStartNumbers.end()), draw);
    }
    if (i == 0) return GetDifferentOneNumber(board[i][j - 1], draw);
    if (j == 0) return GetDifferentOneNumber(board[i - 1][j], draw);
    // With 2 on the left and 4 above, the draw is among 1, 3 and 5. No cell equals a side
    // neighbour, so a fresh board starts without a merge.
    return GetDifferentTwoNumber(board[i - 1][j], board[i][j - 1], draw);
}

Numbers FreshBoard(const Draw& draw) {
    Numbers board{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) board[i][j] = AvoidRepeat(board, i, j, draw);
    }
    return board;
}

}  // namespace plus_one
