// Plus One's players: the greedy tap is the best-scoring merge, a miss only
// when no tap merges, and both players tap tiles only.
#include "modes/plus_one/plus_one_bot.hpp"

#include <gtest/gtest.h>

namespace {

using plus_one::Cell;
using plus_one::Numbers;

// Rows top to bottom, as the board is seen.
Numbers FromRows(const std::array<std::array<int, 5>, 5>& rows) {
    Numbers b{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) b[i][j] = rows[j][i];
    return b;
}

int FirstDraw(int a, int) { return a; }

// Two 2s beside a 1 (raising the 1 makes three 2s) and a pair of 4s
// touching two 3s (raising either 3 makes three 4s).
Numbers MergesBoard() {
    return FromRows({{
        {1, 2, 2, 5, 5},
        {3, 4, 4, 1, 6},
        {5, 1, 3, 1, 2},
        {6, 2, 5, 2, 6},
        {1, 3, 6, 4, 5},
    }});
}

TEST(PlusOneBot, TapPoints) {
    const Numbers board = MergesBoard();
    struct Case {
        Cell tap;
        int points;
    };
    const Case cases[] = {
        {{0, 0}, 3 * 2},  // the 1 becomes a third 2
        {{1, 0}, 0},      // a 2 raised to 3 stands alone
        {{0, 1}, 3 * 4},  // the 3 becomes a third 4
        {{3, 0}, 0},      // 5 to 6 among a 2, a 5 and a 1
        {{3, 1}, 0},      // 1 to 2 among 4, 6, 5 and 1
        {{-1, 0}, 0},    {{5, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tap.i << "," << c.tap.j);
        EXPECT_EQ(plus_one::TapPoints(board, c.tap), c.points);
    }
}

TEST(PlusOneBot, GreedyTakesTheBestMergeAndMissesOnlyWithoutOne) {
    const Numbers merges = MergesBoard();
    // Two taps make three 4s ([0, 1] and [2, 2]); the draw picks between them.
    for (int pick : {0, 1}) {
        const Cell c = plus_one::GreedyTap(merges, [&](int a, int b) {
            EXPECT_EQ(b - a, 2);
            return a + pick;
        });
        EXPECT_EQ(c, pick == 0 ? (Cell{0, 1}) : (Cell{2, 2}));
    }

    // A board where nothing merges: the greedy player draws any tile.
    const Numbers calm = FromRows({{
        {1, 4, 1, 4, 1},
        {4, 1, 4, 1, 4},
        {1, 4, 1, 4, 1},
        {4, 1, 4, 1, 4},
        {1, 4, 1, 4, 1},
    }});
    int draws = 0;
    const Cell c = plus_one::GreedyTap(calm, [&](int a, int b) {
        ++draws;
        EXPECT_EQ(b - a, 25);
        return a + 7;
    });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(c, (Cell{1, 2}));
}

TEST(PlusOneBot, RandomTapsOnlyTiles) {
    Numbers board{};
    board[2][3] = 4;
    board[4][0] = 1;
    for (int pick : {0, 1}) {
        const Cell c = plus_one::RandomTap(board, [&](int a, int b) {
            EXPECT_EQ(b - a, 2);
            return a + pick;
        });
        EXPECT_GT(board[c.i][c.j], 0);
    }
    EXPECT_EQ(plus_one::RandomTap(board, FirstDraw), (Cell{2, 3}));
}

}  // namespace
