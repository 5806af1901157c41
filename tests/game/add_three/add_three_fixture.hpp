#pragma once
// Small helpers for Add Three boards: boards written row by row as the
// player sees them, and a scripted draw that records what was asked.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "modes/add_three/add_three_rules.hpp"
#include "tests/game/board_test_values.hpp"

namespace add_three_test {

using add_three::Numbers;

using board_test::FromRows;

// A board with `value` in one row (top row 0) and nothing else.
inline Numbers RowBoard(int row, const std::array<int, 5>& value) {
    Numbers n{};
    for (int i = 0; i < 5; ++i) n[i][row] = value[i];
    return n;
}

// A full board on which no row or column neighbours fit, though it holds
// equal 3s and 1s with 2s apart.
inline Numbers Stuck() {
    return FromRows({{
        {1, 3, 1, 3, 1},
        {6, 12, 6, 12, 6},
        {1, 3, 1, 3, 1},
        {6, 12, 6, 12, 6},
        {2, 24, 2, 24, 2},
    }});
}

// Four tiles in the top left corner that only a swipe down or right moves.
inline Numbers CornerBlock() {
    return FromRows({{
        {3, 6, 0, 0, 0},
        {1, 1, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    }});
}

// An unscripted draw fails the test and returns the range's start.
using ScriptedDraw = board_test::StrictDraw;

// A seeded uniform draw, standing in for the program's random source.
inline add_three::Draw SeededDraw(unsigned seed) {
    auto gen = std::make_shared<std::mt19937>(seed);
    return [gen](int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(*gen); };
}

}  // namespace add_three_test
