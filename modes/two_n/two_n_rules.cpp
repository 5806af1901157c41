/*
 * Computes the 2N rules on plain numbers, with chance coming in through Draw and no state kept
 * between calls. The move tests all rest on OneCanAdd: CheckCanAdd asks it cell by cell, IsOver
 * negates that answer, and FreshBoard uses it to decide whether a deal needs ChangeChess.
 */
#include "modes/two_n/two_n_rules.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/number_pool.hpp"

namespace two_n {

namespace {

// The largest power of two a tile may hold.
constexpr int kLargestValue = 1 << 30;
constexpr int kFirstRefillLimit = 32;   // r in 0..32: a 2
constexpr int kSecondRefillLimit = 65;  // r in 33..65: a 4, else an 8

}  // namespace

int AssignNumber(Numbers& pool, const Draw& draw) { return board_value::DealFromPool(pool, draw); }

bool OneCanAdd(const Numbers& board, Cell c) {
    const int number = At(board, c);
    // Empty cells hold 0 and must not count as an equal pair.
    if (number <= 0) return false;
    for (Cell n : FourNeighbors(c)) {
        if (At(board, n) == number) return true;
    }
    return false;
}

bool CheckCanAdd(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (OneCanAdd(board, {i, j})) return true;
        }
    }
    return false;
}

std::optional<Cell> FindAnother(const Numbers& board, Cell c) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (!(Cell{i, j} == c) && board[i][j] == At(board, c)) return Cell{i, j};
        }
    }
    return std::nullopt;
}

// Only swaps are made, so the dealt numbers stay the same set. Each lookup runs on the board as
// already changed: once [0, 0] and [1, 0] match, a later cell either holds that number too or
// brings its own twin along, so the pair survives to the end.
Numbers ChangeChess(const Numbers& board) {
    Numbers out = board;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const auto other = FindAnother(out, {i, j});
            if (!other) continue;
            std::swap(out[i][j], out[0][0]);
            std::swap(out[other->i][other->j], out[1][0]);
        }
    }
    return out;
}

Numbers FreshBoard(const Draw& draw) {
    // A copy, because dealing sets its entries to 0; it holds exactly one entry per cell.
    Numbers pool = kInitNumber;
    Numbers board{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) board[i][j] = AssignNumber(pool, draw);
    }
    return CheckCanAdd(board) ? board : ChangeChess(board);
}

int SpriteNumberOf(int n) {
    int exponent = 0;
    while (n > 1) {
        n >>= 1;
        ++exponent;
    }
    return exponent;
}

int ChainValue(int n, int k) {
    // The product is taken in 64 bits so that it cannot overflow. For n = 4 and k = 3 the total is
    // 12, and doubling stops at 8.
    const std::int64_t total = static_cast<std::int64_t>(n) * k;
    if (total <= 0) return 0;
    std::int64_t value = 1;
    while (value * 2 <= total && value < kLargestValue) value *= 2;
    return static_cast<int>(value);
}

int GetNewNumber(const Draw& draw) {
    const int r = draw(0, 100);
    if (r <= kFirstRefillLimit) return 2;
    if (r <= kSecondRefillLimit) return 4;
    return 8;
}

// Neighbours 16 and 4 give 4; 16 and 32 give 16. Without a neighbour below 10, an empty first
// neighbour gives 2.
int ScissorsRefillNumber(const Numbers& board, Cell top) {
    const auto around = FourNeighbors(top);
    for (Cell c : around) {
        if (At(board, c) > 0 && At(board, c) < 10) return At(board, c);
    }
    const int first = around.empty() ? 0 : At(board, around.front());
    return first > 0 ? first : 2;
}

bool IsOver(const Numbers& board) { return !CheckCanAdd(board); }

int ChainPoints(int value, bool crazyTime) {
    // 1 << 30, the largest tile, is already above INT_MAX / 2, so doubling it would overflow.
    if (crazyTime && value > INT_MAX / 2) return INT_MAX;
    return value * CrazyFactor(crazyTime);
}

Praise PraiseForChain(int count) {
    if (count >= 11) return Praise::Wonderful;
    if (count >= 9) return Praise::Cool;
    if (count >= 7) return Praise::Good;
    return Praise::None;
}

}  // namespace two_n
