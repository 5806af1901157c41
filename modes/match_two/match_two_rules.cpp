/*
 * Deals the opening board, draws later tiles and decides which tiles can merge. FreshBoard fills
 * cell after cell through AssignNumber, with one InitFinish table carrying the places already
 * taken. The end test builds up in layers: IsOver asks AutoAdd for each cell, which asks CanAdd
 * for each neighbour, which checks position and then numbers.
 */
#include "modes/match_two/match_two_rules.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace match_two {

using board_value::DrawIn;

bool IsNeighbor(Cell a, Cell b) {
    return OnBoard(a) && OnBoard(b) && a != b && std::abs(a.i - b.i) <= 1 &&
           std::abs(a.j - b.j) <= 1;
}

int Log2(int number) { return number < 2 ? 0 : std::bit_width(static_cast<unsigned>(number)) - 1; }

int NextNumberPicture(int number) {
    const int e = Log2(number);
    return e <= 9 ? e + 1 : e / 10 + 1;
}

int Assign(InitFinish& finish, int power) {
    if (power < 0 || power >= kStartPowers) return 0;
    for (bool& taken : finish[power]) {
        if (!taken) {
            taken = true;
            return 1 << power;
        }
    }
    return 0;
}

int AssignByFull(InitFinish& finish, int power) {
    for (int p = 0; p < kStartPowers; ++p) {
        if (p == power) continue;
        // 0 can mean "full" because a dealt number is at least 1.
        if (const int number = Assign(finish, p)) return number;
    }
    return 0;
}

int AssignNumber(InitFinish& finish, const Draw& draw) {
    // A draw of 57 gives power 2, the number 4.
    const int power = DrawIn(draw, 0, 100) / 20;
    if (const int number = Assign(finish, power)) return number;
    return AssignByFull(finish, power);
}

Numbers FreshBoard(const Draw& draw) {
    // Five powers with five places each match the 25 cells, so the last cell still finds a place.
    InitFinish finish{};
    Numbers board{};
    for (auto& column : board) {
        for (int& cell : column) cell = AssignNumber(finish, draw);
    }
    return board;
}

int RandomNum(const Draw& draw) { return 1 << (DrawIn(draw, 0, 100) / 20); }

int MaxNumber(const Numbers& board) {
    int m = std::numeric_limits<int>::min();
    for (const auto& column : board)
        m = std::max(m, *std::max_element(column.begin(), column.end()));
    return m;
}

int GetNextNumber(const Numbers& board, const Draw& draw) {
    const int m = MaxNumber(board);
    if (m < kLargeBoard) return RandomNum(draw);
    // The draw's upper bound is exclusive: a maximum of 512 gives 512 / 16 = 32, so k runs from 0
    // to 5 and the tile is at most 32.
    return 1 << DrawIn(draw, 0, Log2(m / 16) + 1);
}

// 2^29 still merges into 2^30; two tiles of 2^30 do not, since 2^31 exceeds an int.
bool CanMerge(int a, int b) { return a == b && a > 0 && a <= std::numeric_limits<int>::max() / 2; }

bool CanAdd(const Numbers& board, Cell first, Cell target) {
    // The neighbour test must come first: it rejects cells off the board before they are used as
    // indices.
    return IsNeighbor(first, target) &&
           CanMerge(board[first.i][first.j], board[target.i][target.j]);
}

bool AutoAdd(const Numbers& board, Cell c) {
    const auto neighbors = EightNeighbors(c);
    return std::any_of(neighbors.begin(), neighbors.end(),
                       [&](Cell n) { return CanAdd(board, c, n); });
}

bool IsOver(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (AutoAdd(board, {i, j})) return false;
        }
    }
    return true;
}

}  // namespace match_two
