// A Plus One move as a value: the whole move of a tap resolved without a
// scene, and the controller playing the same move on the board.
#include "modes/plus_one/plus_one_move.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "plus_one_scene_fixture.hpp"

namespace {

using plus_one::Cell;
using plus_one::Numbers;

// Rows top to bottom to [column][row].
Numbers FromRows(const plus_one_test::Rows& rows) {
    Numbers n{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) n[i][j] = rows[j][i];
    return n;
}

// Draws handed out in order (then 1s).
plus_one::Draw Sequence(std::vector<int> values) {
    auto next = std::make_shared<std::size_t>(0);
    return [values, next](int a, int b) {
        const int v = *next < values.size() ? values[*next] : a;
        ++*next;
        EXPECT_TRUE(v >= a && v < b);
        return v;
    };
}

// A checker board of 1s and 5s (nothing merges) with 2 3 3 on the left of the top row.
plus_one_test::Rows ThreeOnTop() {
    plus_one_test::Rows r = plus_one_test::Checker();
    r[0][0] = 2;
    r[0][1] = 3;
    r[0][2] = 3;
    return r;
}

TEST(PlusOneMove, TapsResolvedWhole) {
    struct Case {
        const char* name;
        plus_one_test::Rows rows;
        Cell tap;
        std::vector<int> draws;
        bool merged;
        int phases;
        int points;
        int health;  // from 3
        plus_one_test::Rows after;
    };
    plus_one_test::Rows missAfter = plus_one_test::Checker();
    missAfter[2][2] = 2;
    plus_one_test::Rows mergeAfter = ThreeOnTop();
    mergeAfter[0][0] = 4;  // the gathering cell
    mergeAfter[0][1] = 2;  // refills
    mergeAfter[0][2] = 4;
    // The refill 1 1 makes a cascade of three 1s gathering on [1, 0], which
    // falls into [1, 1]; refills 3 and 3 leave the board calm.
    plus_one_test::Rows cascadeAfter = ThreeOnTop();
    cascadeAfter[0][0] = 4;
    cascadeAfter[1][1] = 2;
    cascadeAfter[0][1] = 3;
    cascadeAfter[0][2] = 3;
    const std::vector<Case> cases = {
        {"a miss", plus_one_test::Checker(), {2, 2}, {}, false, 0, 0, 2, missAfter},
        {"one merge", ThreeOnTop(), {0, 0}, {2, 4}, true, 1, 9, 3, mergeAfter},
        {"a cascade", ThreeOnTop(), {0, 0}, {1, 1, 3, 3}, true, 2, 9 + 3, 4, cascadeAfter},
    };
    for (const Case& c : cases) {
        const plus_one::Move m =
            plus_one::ResolveTap(FromRows(c.rows), c.tap, 3, false, Sequence(c.draws));
        EXPECT_EQ(m.merged, c.merged) << c.name;
        EXPECT_EQ(m.phases.size(), static_cast<std::size_t>(c.phases)) << c.name;
        EXPECT_EQ(m.points, c.points) << c.name;
        EXPECT_EQ(m.health, c.health) << c.name;
        EXPECT_EQ(m.board, FromRows(c.after)) << c.name;
    }
}

TEST(PlusOneMove, APhaseGathersFallsAndRefillsInOrder) {
    // Column 0 from the top: 5 1 3 3 3; tapping the 2 at [1, 2] does not
    // matter here: the group of 3s gathers on [0, 2].
    plus_one_test::Rows rows = plus_one_test::Checker();
    rows[2][0] = 3;
    rows[3][0] = 3;
    rows[4][0] = 3;
    const Numbers board = FromRows(rows);
    const auto group = plus_one::FindGroup(board, {0, 2});
    const plus_one::Phase p = plus_one::ResolvePhase(board, group, true, Sequence({4, 2}));
    EXPECT_EQ(p.merge.number, 3);
    EXPECT_EQ(p.merge.points, 18);  // three 3s, doubled in Crazy Time
    EXPECT_EQ(p.merge.layers, 3);
    EXPECT_EQ(p.afterMerge[0][2], 4);
    EXPECT_EQ(p.afterMerge[0][3], 0);
    // The 4 and the two above it fall two cells; two new tiles on top.
    ASSERT_EQ(p.falls.size(), 3u);
    EXPECT_EQ(p.falls[0].from, (Cell{0, 2}));
    EXPECT_EQ(p.falls[0].to, (Cell{0, 4}));
    EXPECT_EQ(p.refillCells, (std::vector<Cell>{{0, 0}, {0, 1}}));
    EXPECT_EQ(p.after[0], (std::array<int, 5>{4, 2, 1, 5, 4}));
}

TEST(PlusOneMove, ACutClosesItsColumnAndRefills) {
    // Cutting the 3 at [1, 0] leaves 2 _ 3 on top: the refill 2 makes 2 2 with
    // nothing below to join, calm; the refill 3 makes the top row 2 3 3 with
    // nothing joining either.
    struct Case {
        int draw;
        int top;  // [1, 0] after the move
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {3, 3}}) {
        const plus_one::Move m =
            plus_one::ResolveCut(FromRows(ThreeOnTop()), {1, 0}, 2, false, Sequence({c.draw}));
        ASSERT_EQ(m.phases.size(), 1u);
        EXPECT_TRUE(m.phases[0].merge.group.empty());
        EXPECT_TRUE(m.phases[0].falls.empty());
        EXPECT_EQ(m.phases[0].refillCells, (std::vector<Cell>{{1, 0}}));
        EXPECT_EQ(m.board[1][0], c.top);
        EXPECT_EQ(m.points, 0);
        EXPECT_EQ(m.health, 2);
    }
    // Cutting [1, 1] (a 1 under the 3): the 3 falls into it and a 4 arrives on top.
    const plus_one::Move fall =
        plus_one::ResolveCut(FromRows(ThreeOnTop()), {1, 1}, 2, false, Sequence({4}));
    ASSERT_EQ(fall.phases[0].falls.size(), 1u);
    EXPECT_EQ(fall.board[1][1], 3);
    EXPECT_EQ(fall.board[1][0], 4);
}

class PlusOneMoveScene : public plus_one_test::PlusOneScene {};

TEST_F(PlusOneMoveScene, TheControllerPlaysTheResolvedMove) {
    PrepareSavedGame(ThreeOnTop(), 3, 100);
    Enter();
    Settle();
    // The same draws the controller will take, from a copy of the source.
    engine::Random copy = e.random();
    const plus_one::Move m =
        plus_one::ResolveTap(FromRows(ThreeOnTop()), {0, 0}, 3, false,
                             [&copy](int a, int b) { return copy.Range(a, b); });
    ASSERT_TRUE(m.merged);
    Tap(0, 0);
    Settle();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(Number(i, j), m.board[i][j]) << i << "," << j;
    EXPECT_EQ(prefs().GetInt("Model1Score"), 100 + m.points);
    EXPECT_EQ(prefs().GetInt("Model1Health"), m.health);
}

}  // namespace
