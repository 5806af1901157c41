/*
 * Computes tool results and the closing animation's timing on plain number boards, without
 * touching tiles or tweens. Inputs are taken by const reference and results come back as new
 * values, so a caller can compare before and after. A refresh flattens the board to a list,
 * reorders it and folds it back, while the closing waves come from ranking the distinct numbers.
 */
#include "modes/add_three/add_three_tools.hpp"

#include <algorithm>

namespace add_three {

std::optional<Numbers> Cut(const Numbers& board, Cell at) {
    if (!OnBoard(at) || board[at.i][at.j] == 0) return std::nullopt;
    Numbers out = board;
    out[at.i][at.j] = 0;
    return out;
}

Collected Collect(const Numbers& board) {
    Collected cells{};
    for (int k = 0; k < kCells; ++k) {
        const Cell c = CellOf(k);
        cells[k] = board[c.i][c.j];
    }
    return cells;
}

Numbers Uncollect(const Collected& cells) {
    Numbers board{};
    for (int k = 0; k < kCells; ++k) {
        const Cell c = CellOf(k);
        board[c.i][c.j] = cells[k];
    }
    return board;
}

std::optional<std::pair<int, int>> RefreshPair(const Collected& cells) {
    for (int a = 0; a < kCells; ++a) {
        for (int b = a + 1; b < kCells; ++b) {
            if (CanAdd(cells[a], cells[b])) return std::make_pair(a, b);
        }
    }
    return std::nullopt;
}

namespace {

bool IsPermutation(const std::array<int, kCells>& p) {
    std::array<bool, kCells> seen{};
    for (int v : p) {
        // The range test comes first, so seen is not indexed out of bounds; 25 distinct values
        // within 0..24 must then be a full permutation.
        if (v < 0 || v >= kCells || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

}  // namespace

Refreshed Refresh(const Numbers& board, const std::array<int, kCells>& permutation) {
    const Collected before = Collect(board);
    Collected cells = before;
    if (IsPermutation(permutation)) {
        for (int k = 0; k < kCells; ++k) cells[k] = before[permutation[k]];
    }
    Refreshed out;
    out.shuffled = Uncollect(cells);
    // With an empty cell a swipe is always possible; only a full board needs a pair.
    if (NumberedCount(board) == kCells) {
        out.pair = RefreshPair(cells);
        if (out.pair) {
            // Since a < b, b is neither 0 nor a, so this first swap cannot disturb the second
            // number. With the pair (1, 5), position 0 takes old cell 1 and position 1 then takes
            // old cell 5.
            std::swap(cells[0], cells[out.pair->first]);
            std::swap(cells[1], cells[out.pair->second]);
        }
    }
    out.board = Uncollect(cells);
    return out;
}

std::vector<ClosingText> ClosingTexts(const Numbers& board) {
    std::vector<int> distinct;
    for (const auto& column : board) {
        for (int n : column) {
            if (n != 0) distinct.push_back(n);
        }
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<ClosingText> out;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const int n = board[i][j];
            if (n == 0) continue;
            // The list is sorted and free of duplicates, so the index is the wave: numbers 1, 3,
            // 3, 6 get waves 0, 1, 1, 2.
            const auto rank = std::lower_bound(distinct.begin(), distinct.end(), n);
            out.push_back(ClosingText{Cell{i, j}, n, static_cast<int>(rank - distinct.begin())});
        }
    }
    return out;
}

float ClosingDuration(const Numbers& board) {
    int waves = 0;
    for (const ClosingText& t : ClosingTexts(board)) waves = std::max(waves, t.wave + 1);
    if (waves == 0) return kClosingEndDelay;
    // Waves start 0.5 s apart and only the last one's lifetime counts in full: three distinct
    // numbers take 2 × 0.5 + 0.7 + 0.5 = 2.2 s.
    return static_cast<float>(waves - 1) * kClosingWave + kClosingTextLife + kClosingEndDelay;
}

}  // namespace add_three
