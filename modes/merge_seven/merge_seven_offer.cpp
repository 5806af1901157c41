/*
 * Draws the next piece from a maximum number and the free space on the board. CreateNewChess first
 * decides between a pair and a single, then leaves the numbers to CreateTwoChess or
 * CreateOneChess.
 */
#include "modes/merge_seven/merge_seven_offer.hpp"

#include <algorithm>
#include <vector>

namespace merge_seven {

using board_value::DrawIn;

bool FindNeighborEmpty(const Numbers& board, Cell c) {
    for (Cell n : FourNeighbors(c)) {
        if (IsEmpty(board, n)) return true;
    }
    return false;
}

bool TwoChessConnectedAndNull(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (IsEmpty(board, {i, j}) && FindNeighborEmpty(board, {i, j})) return true;
        }
    }
    return false;
}

int CreateOneChess(int max, const Draw& draw) {
    max = std::clamp(max, 1, kTopNumber);
    return DrawIn(draw, 1, max + 1);
}

std::array<int, 2> CreateTwoChess(int max, const Draw& draw) {
    // At least 2, so that a different second number exists.
    max = std::clamp(max, 2, kTopNumber);
    const int first = DrawIn(draw, 1, max + 1);
    std::vector<int> others;
    for (int v = 1; v <= max; ++v) {
        if (v != first) others.push_back(v);
    }
    // Picks a position among the remaining numbers: with max 3 and first 2 they are {1, 3}, and k
    // = 1 gives 3.
    const int k = DrawIn(draw, 0, static_cast<int>(others.size()));
    return {first, others[static_cast<std::size_t>(k)]};
}

Offer CreateNewChess(const Numbers& board, int max, const Draw& draw) {
    if (max < 1) return {Form::One, {1, 0}};
    // The chance is drawn only if a pair fits, so the number of draws taken depends on the board.
    if (TwoChessConnectedAndNull(board) && draw(0, 100) > kPairThreshold) {
        return {Form::Two, CreateTwoChess(max, draw)};
    }
    return {Form::One, {CreateOneChess(max, draw), 0}};
}

int NextOneMax(const Numbers& board) {
    const int max = GetMaxNumber(board);
    return max >= 3 ? max : 2;
}

}  // namespace merge_seven
