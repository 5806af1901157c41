#pragma once
// Boards and random sources for the 2N tests.
#include <random>
#include <utility>
#include <vector>

#include "modes/two_n/two_n_rules.hpp"
#include "tests/game/board_test_values.hpp"

namespace two_n_test {

using two_n::Numbers;

using board_test::FromRows;
using board_test::ScriptedDraw;
using board_test::SeededDraw;

// The pool's numbers laid out so that no two direct neighbours are equal:
// 4, 2, 8 by (column + row) mod 3 (nine 2s, eight 4s, eight 8s).
inline Numbers NoPairBoard() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = std::array<int, 3>{4, 2, 8}[(i + j) % 3];
    return b;
}

}  // namespace two_n_test
