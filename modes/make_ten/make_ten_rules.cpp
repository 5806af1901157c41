/*
 * Holds the number rules of Make Ten: dealing, refilling, pictures, points and praise. The
 * functions keep no state; randomness comes in through the draw argument, so the same board and
 * draws give the same result.
 */
#include "modes/make_ten/make_ten_rules.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "core/number_pool.hpp"

namespace make_ten {

namespace {

constexpr int kLargestPicturePower = 2048;

}  // namespace

bool AreNeighbors(Cell a, Cell b) {
    return !(a == b) && std::abs(a.i - b.i) <= 1 && std::abs(a.j - b.j) <= 1;
}

bool IsFull(const Numbers& board) {
    for (const auto& column : board) {
        for (int n : column) {
            if (n == 0) return false;
        }
    }
    return true;
}

int InitAssignNumber(Numbers& pool, const Draw& draw) {
    return board_value::DealFromPool(pool, draw);
}

Numbers FreshBoard(const Draw& draw) {
    // A copy of the starting numbers, handed by reference to every deal, so the constant stays
    // intact for the next game.
    Numbers pool = kInitNumber;
    Numbers board{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) board[i][j] = InitAssignNumber(pool, draw);
    }
    return board;
}

std::optional<int> SpriteNumberOf(int n) {
    if (n < 0) return std::nullopt;
    if (n <= kTen) return n;
    // Above ten the picture follows the power of two: 20 gives 1, 40 gives 2 and 20480 gives 11.
    // From 40960 on the power exceeds the limit and picture 1 is used.
    const int power = n / kTen;
    if (power > kLargestPicturePower) return 1;
    int exponent = 0;
    while ((power >> (exponent + 1)) > 0) ++exponent;
    return exponent;
}

int RefillNumber(const Draw& draw) {
    // A 7 leads to a second draw that is subtracted from it, so 2 there gives 5. A refill
    // therefore uses one draw or two.
    const int r = board_value::DrawIn(draw, 1, 8);
    if (r != 7) return r;
    return 7 - board_value::DrawIn(draw, 0, 3);
}

int ScissorsRefillNumber(const Numbers& lastNumbers, Cell top) {
    const auto around = EightNeighbors(top);
    auto number = [&](Cell c) { return At(lastNumbers, c); };
    const bool someBelowTen = std::any_of(
        around.begin(), around.end(), [&](Cell c) { return number(c) > 0 && number(c) < kTen; });
    if (someBelowTen) {
        for (Cell c : around) {
            // The first neighbour from 3 to 7 gets its partner to ten: a 4 brings a 6.
            if (number(c) >= 3 && number(c) <= 7) return kTen - number(c);
        }
        for (Cell n : around) {
            if (number(n) <= 0 || number(n) > 2) continue;
            for (Cell m : EightNeighbors(n)) {
                // Otherwise a 1 or 2 is completed through one of its own neighbours: 2 and 5 bring
                // a 3. The limit of 7 keeps the result at 3 or more.
                if (number(m) > 0 && number(n) + number(m) <= 7) {
                    return kTen - number(n) - number(m);
                }
            }
        }
    }
    // No candidate (or every neighbour is 10 or more): the smallest neighbour.
    int smallest = 0;
    // Neighbours 8, 9 and 20 end up here and give 8; with no numbered neighbour the result is 1.
    for (Cell c : around) {
        if (number(c) > 0 && (smallest == 0 || number(c) < smallest)) smallest = number(c);
    }
    return smallest > 0 ? smallest : 1;
}

// Compared with half of INT_MAX before multiplying, so a large value stops at INT_MAX instead of
// overflowing.
int DoubledNumber(int v) { return v > INT_MAX / 2 ? INT_MAX : 2 * v; }

int DoublePoints(int v, bool crazyTime) {
    const int doubled = DoubledNumber(v);
    return crazyTime && doubled > INT_MAX / 2 ? INT_MAX : doubled * CrazyFactor(crazyTime);
}

Praise PraiseForPath(int count) {
    if (count >= 7) return Praise::Wonderful;
    if (count == 6) return Praise::Cool;
    if (count == 5) return Praise::Good;
    return Praise::None;
}

}  // namespace make_ten
