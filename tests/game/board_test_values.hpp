#pragma once
// Boards written as they are seen, readable cells in failure messages, and
// random sources for the modes' rule and move tests.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <deque>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "core/board_value.hpp"

namespace board_value {

inline void PrintTo(const Cell& c, std::ostream* os) { *os << "[" << c.i << "," << c.j << "]"; }

}  // namespace board_value

namespace board_test {

using board_value::Numbers;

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

// Hands out scripted values and records every range asked for; a draw
// beyond the script fails the test and returns the range's start.
class StrictDraw {
  public:
    explicit StrictDraw(std::vector<int> values) : values_(values.begin(), values.end()) {}
    board_value::Draw draw() {
        return [this](int a, int b) {
            asked.emplace_back(a, b);
            if (values_.empty()) {
                ADD_FAILURE() << "unexpected draw in [" << a << ", " << b << ")";
                return a;
            }
            const int v = values_.front();
            values_.pop_front();
            return v;
        };
    }
    bool used_up() const { return values_.empty(); }
    std::vector<std::pair<int, int>> asked;

  private:
    std::deque<int> values_;
};

}  // namespace board_test
