#pragma once
// Boards and random sources for the Make Ten tests.
#include <random>
#include <utility>
#include <vector>

#include "modes/make_ten/make_ten_rules.hpp"

namespace make_ten_test {

using make_ten::Numbers;

// A board from rows as they are seen (top row first), stored [column][row].
inline Numbers FromRows(const std::array<std::array<int, 5>, 5>& rows) {
    Numbers b{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) b[i][j] = rows[j][i];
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

// A full board with no move: 9s and 8s without small partners, large numbers
// without an equal neighbour.
inline Numbers DeadBoard() {
    return FromRows(
        {{{9, 8, 9, 8, 9}, {20, 9, 40, 9, 80}, {9, 8, 9, 8, 9}, {6, 9, 7, 9, 6}, {9, 9, 9, 9, 9}}});
}

}  // namespace make_ten_test
