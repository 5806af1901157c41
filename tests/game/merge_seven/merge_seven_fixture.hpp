#pragma once
// Boards written as they are seen and a scripted random source for the
// Merge Seven tests.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "modes/merge_seven/merge_seven_offer.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"

namespace merge_seven {

// Readable values in failure messages.
inline void PrintTo(const Cell& c, std::ostream* os) { *os << "[" << c.i << "," << c.j << "]"; }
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

// A board from rows as they are seen (top row first), stored [column][row].
inline Numbers FromRows(const std::array<std::array<int, 5>, 5>& rows) {
    Numbers b{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) b[i][j] = rows[j][i];
    return b;
}

// A full board on which no two side neighbours are equal.
inline Numbers Calm() {
    Numbers b{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) b[i][j] = (i + 2 * j) % 6 + 1;
    return b;
}

// Hands out the scripted values in order and keeps every range asked for;
// a draw beyond the script is a test failure.
class ScriptedDraw {
  public:
    explicit ScriptedDraw(std::vector<int> values) : values_(values.begin(), values.end()) {}

    merge_seven::Draw Fn() {
        return [this](int a, int b) {
            ranges.emplace_back(a, b);
            if (values_.empty()) {
                ADD_FAILURE() << "unexpected draw in [" << a << ", " << b << ")";
                return a;
            }
            const int v = values_.front();
            values_.pop_front();
            return v;
        };
    }
    bool Used() const { return values_.empty(); }

    std::vector<std::pair<int, int>> ranges;

  private:
    std::deque<int> values_;
};

}  // namespace merge_seven_test
