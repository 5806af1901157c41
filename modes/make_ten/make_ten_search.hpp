#pragma once
// Searches over the Make Ten board: the greedy game-over search whose find is
// also the idle hint, the refresh's guarantee of a move after a reshuffle,
// and the list of every legal move for bots.
#include <array>
#include <vector>

#include "modes/make_ten/make_ten_rules.hpp"

namespace make_ten {

// The game-over search over a full board, tiles tried column by column: a
// tile of 10 or more with an equal neighbour, or a connected set summing to
// exactly 10 grown greedily from a tile below 10 (tiles are never taken out
// of the set, so not every path is tried). Returns the tiles of the first move
// found, in the order found (the cells the hint pulses); empty when none.
std::vector<Cell> FindTip(const Numbers& board);
// True when the game is over: the search finds no move, or what it finds is
// a set that no path of the finger covers and no move exists at all.
bool IsOver(const Numbers& board);

// The board in the refresh's collected order: index = column × 5 + row.
using Row = std::array<int, kSize * kSize>;
Row ToRow(const Numbers& board);
Numbers FromRow(const Row& row);

// The refresh's set extension: from the last listed position on, appends a
// position below 10 that brings the sum to exactly 10 (and stops), or one that
// keeps it at most 9 and extends again from there.
void SetIndexListCount(std::vector<int>& indexList, const Row& rowList);
// Sum of the numbers at the listed positions.
int GetTotalSum(const Row& rowList, const std::vector<int>& indexList);
// The positions a refresh moves to the front: the first equal pair of 10 or
// more, else the first extended set of two or more tiles summing to exactly
// 10; empty when the board has neither.
std::vector<int> RefreshFrontSet(const Row& rowList);
// The reshuffled board with the set moved to the front: the q-th listed
// position exchanges its number with position q, in order, so the set lands
// in the top cells of the first column (and on from the top of the second).
Numbers ApplyRefreshGuarantee(const Numbers& shuffled);

// Every legal move of a full board: each doubling (the first cell joins the
// second) and one path per distinct outcome of making ten (the set of cells
// and the last cell), as the finger would draw it. The search stops after a
// hundred thousand states (boards crowded with 1s), listing what it found.
std::vector<std::vector<Cell>> LegalMoves(const Numbers& board);

}  // namespace make_ten
