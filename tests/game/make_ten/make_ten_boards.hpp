#pragma once
// Boards and random sources for the Make Ten tests.
#include <random>
#include <utility>
#include <vector>

#include "modes/make_ten/make_ten_rules.hpp"
#include "tests/game/board_test_values.hpp"

namespace make_ten_test {

using make_ten::Numbers;

using board_test::FromRows;
using board_test::ScriptedDraw;
using board_test::SeededDraw;

// A full board with no move: 9s and 8s without small partners, large numbers
// without an equal neighbour.
inline Numbers DeadBoard() {
    return FromRows(
        {{{9, 8, 9, 8, 9}, {20, 9, 40, 9, 80}, {9, 8, 9, 8, 9}, {6, 9, 7, 9, 6}, {9, 9, 9, 9, 9}}});
}

}  // namespace make_ten_test
