#pragma once
// The 5 × 5 board as a plain value, as the modes' rules see it: a cell, the
// numbers by [column][row], the random draw, and the neighbour orders.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace board_value {

inline constexpr int kSize = 5;

struct Cell {
    int i = 0;  // column, 0 left
    int j = 0;  // row, 0 top
    constexpr bool operator==(const Cell&) const = default;
};

// Numbers by [column][row]; what 0 means is the mode's.
using Numbers = std::array<std::array<int, kSize>, kSize>;

// Uniform integer in [a, b), the program's one random source.
using Draw = std::function<int(int a, int b)>;
// One draw in [a, b); a faulty source's answer is kept inside the range.
inline int DrawIn(const Draw& draw, int a, int b) { return std::clamp(draw(a, b), a, b - 1); }

// True for a cell of the board.
constexpr bool OnBoard(Cell c) { return c.i >= 0 && c.i < kSize && c.j >= 0 && c.j < kSize; }
// The number at c; 0 off the board.
constexpr int At(const Numbers& board, Cell c) { return OnBoard(c) ? board[c.i][c.j] : 0; }

// The side neighbours on the board, in the board's order: left, above,
// below, right.
std::vector<Cell> FourNeighbors(Cell c);
// The up to eight surrounding cells on the board, columns outer and rows
// inner: the column to the left from the top, then above, below, then the
// column to the right from the top.
std::vector<Cell> EightNeighbors(Cell c);
// True when a and b share a side.
constexpr bool ShareSide(Cell a, Cell b) {
    const int di = a.i > b.i ? a.i - b.i : b.i - a.i;
    const int dj = a.j > b.j ? a.j - b.j : b.j - a.j;
    return di + dj == 1;
}

}  // namespace board_value
