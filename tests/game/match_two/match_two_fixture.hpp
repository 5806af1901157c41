#pragma once
// Boards and random sources for Match Two's rule tests.
#include <deque>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "modes/match_two/match_two_rules.hpp"
#include "tests/game/board_test_values.hpp"

namespace match_two_test {

using match_two::Cell;
using match_two::Draw;
using match_two::Numbers;

using board_test::FromRows;

// No tile equals any of its eight neighbours: 1, 2, 4, 8 in 2 × 2 blocks.
inline Numbers Calm() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = 1 << ((i % 2) * 2 + j % 2);
    return b;
}

// Twenty-five different numbers, 2^(column × 5 + row).
inline Numbers Distinct() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = 1 << (i * 5 + j);
    return b;
}

// Hands out scripted values (then the range's low end) and records every
// range asked for.
struct ScriptedDraw {
    ScriptedDraw() = default;
    ScriptedDraw(std::initializer_list<int> scripted) : values(scripted) {}

    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;

    Draw AsDraw() {
        return [this](int a, int b) {
            ranges.emplace_back(a, b);
            if (values.empty()) return a;
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// A fair source with a fixed seed.
inline Draw Seeded(std::mt19937& gen) {
    return [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(gen); };
}

}  // namespace match_two_test
