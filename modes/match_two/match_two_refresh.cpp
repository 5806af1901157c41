/*
 * Reshuffles the board's numbers and brings an equal pair to the front. ResolveRefresh draws a
 * permutation, reads the old board through it, then searches the shuffled copy and swaps in a
 * second copy. The input board stays unchanged, and the result keeps every stage.
 */
#include "modes/match_two/match_two_refresh.hpp"

#include <algorithm>

namespace match_two {

namespace {

// Enough draws for any fair source (the mean is under a hundred); a source
// that never yields some value must not hang the refresh.
constexpr int kMaxIndexDraws = 100000;

int& At(Numbers& board, int position) {
    const Cell c = CellAt(position);
    return board[c.i][c.j];
}

int At(const Numbers& board, int position) {
    const Cell c = CellAt(position);
    return board[c.i][c.j];
}

}  // namespace

Permutation RandomIndex(const Draw& draw) {
    Permutation p{};
    std::array<bool, kCells> seen{};
    int count = 0;
    for (int n = 0; count < kCells && n < kMaxIndexDraws; ++n) {
        const int k = draw(0, kCells);
        if (k < 0 || k >= kCells || seen[k]) continue;
        seen[k] = true;
        p[count++] = k;
    }
    // Adds something only when the draw limit was hit: the values still unseen follow in ascending
    // order, so p is a full permutation either way.
    for (int k = 0; k < kCells && count < kCells; ++k) {
        if (!seen[k]) p[count++] = k;
    }
    return p;
}

std::optional<std::pair<int, int>> FirstEqualPair(const Numbers& board) {
    for (int a = 0; a < kCells; ++a) {
        for (int b = a + 1; b < kCells; ++b) {
            if (At(board, a) == At(board, b)) return std::pair{a, b};
        }
    }
    return std::nullopt;
}

Refresh ResolveRefresh(const Numbers& board, const Draw& draw) {
    Refresh refresh;
    refresh.order = RandomIndex(draw);
    for (int k = 0; k < kCells; ++k) At(refresh.shuffled, k) = At(board, refresh.order[k]);
    refresh.board = refresh.shuffled;
    refresh.pair = FirstEqualPair(refresh.shuffled);
    if (refresh.pair) {
        // The pair's first position is below its second, so this swap cannot move the second tile.
        // With pair (3, 7), 3 exchanges with 0, then 7 with 1.
        std::swap(At(refresh.board, refresh.pair->first), At(refresh.board, 0));
        std::swap(At(refresh.board, refresh.pair->second), At(refresh.board, 1));
    }
    return refresh;
}

}  // namespace match_two
