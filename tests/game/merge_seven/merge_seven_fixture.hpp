#pragma once
// Boards written as they are seen and a scripted random source for the
// Merge Seven tests.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "modes/merge_seven/merge_seven_offer.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"
#include "tests/game/board_test_values.hpp"

namespace merge_seven {

// Readable values in failure messages.
inline void PrintTo(const Slide& s, std::ostream* os) {
    PrintTo(s.from, os);
    *os << "->";
    PrintTo(s.to, os);
    *os << " shows " << s.shows << " after " << s.waves << " waves";
}
inline void PrintTo(const Offer& o, std::ostream* os) {
    *os << (o.form == Form::One   ? "single "
            : o.form == Form::Two ? "pair "
                                  : "none ")
        << o.numbers[0] << "," << o.numbers[1];
}
inline void PrintTo(const Drop& d, std::ostream* os) {
    PrintTo(d.first, os);
    if (d.second) {
        *os << "+";
        PrintTo(*d.second, os);
    }
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

}  // namespace merge_seven

namespace merge_seven_test {

using merge_seven::Numbers;

using board_test::FromRows;

// A full board on which no two side neighbours are equal.
inline Numbers Calm() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = (i + 2 * j) % 6 + 1;
    return b;
}

// A draw beyond the script is a test failure.
using ScriptedDraw = board_test::StrictDraw;

}  // namespace merge_seven_test
