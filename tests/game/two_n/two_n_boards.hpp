#pragma once
// Boards and random sources for the 2N tests.
#include <random>
#include <utility>
#include <vector>

#include "modes/two_n/two_n_rules.hpp"

namespace two_n_test {

using two_n::Numbers;

// A board from rows as they are seen (top row first), stored [column][row].
inline Numbers FromRows(const std::array<std::array<int, 5>, 5>& rows) {
    Numbers b{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) b[i][j] = rows[j][i];
    return b;
}

// The pool's numbers laid out so that no two direct neighbours are equal:
// 4, 2, 8 by (column + row) mod 3 (nine 2s, eight 4s, eight 8s).
inline Numbers NoPairBoard() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = std::array<int, 3>{4, 2, 8}[(i + j) % 3];
    return b;
}

// A uniform source over [a, b) from a fixed seed.
struct SeededDraw {
    std::mt19937 gen;
    explicit SeededDraw(unsigned seed) : gen(seed) {}
    int operator()(int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(gen); }
};

// Hands out prepared values in order (then 0s) and records each range asked for.
struct ScriptedDraw {
    explicit ScriptedDraw(std::vector<int> values_ = {}) : values(std::move(values_)) {}
    std::vector<int> values;
    std::vector<std::pair<int, int>> asked;
    std::size_t next = 0;
    int operator()(int a, int b) {
        asked.emplace_back(a, b);
        return next < values.size() ? values[next++] : 0;
    }
};

}  // namespace two_n_test
