// Make Ten moves as values: making ten and doubling with their slides, the
// columns closing, the refill draws, points and praise, the end of the game,
// and the scissors cut with its refill rule.
#include "modes/make_ten/make_ten_move.hpp"

#include <gtest/gtest.h>

#include "tests/game/make_ten/make_ten_boards.hpp"

namespace {

using namespace make_ten;
using make_ten_test::DeadBoard;
using make_ten_test::FromRows;
using make_ten_test::ScriptedDraw;

Numbers MoveBoard() {
    return FromRows({{{3, 3, 4, 6, 5},
                      {1, 2, 7, 20, 20},
                      {9, 5, 1, 10, 40},
                      {2, 2, 2, 2, 2},
                      {8, 8, 8, 8, 8}}});
}

struct Resolved {
    std::optional<Move> move;
    ScriptedDraw script;
};

Resolved Resolve(const Numbers& board, std::vector<Cell> path, bool crazy,
                 std::vector<int> draws = {}) {
    Resolved r{std::nullopt, ScriptedDraw{std::move(draws)}};
    r.move = ResolveMove(board, path, crazy, std::ref(r.script));
    return r;
}

TEST(MakeTenMove, ThreeThreeFourBecomesTen) {
    const Numbers board = MoveBoard();
    auto r = Resolve(board, {{0, 0}, {1, 0}, {2, 0}}, false, {2, 7, 1});
    ASSERT_TRUE(r.move);
    const Move& m = *r.move;
    EXPECT_EQ(m.kind, MoveKind::MakeTen);
    ASSERT_EQ(m.slides.size(), 2u);
    EXPECT_EQ(m.slides[0].from, (Cell{0, 0}));
    EXPECT_EQ(m.slides[0].to, (Cell{1, 0}));
    EXPECT_FLOAT_EQ(m.slides[0].delay, 0.0f);
    EXPECT_EQ(m.slides[1].from, (Cell{1, 0}));
    EXPECT_EQ(m.slides[1].to, (Cell{2, 0}));
    EXPECT_FLOAT_EQ(m.slides[1].delay, 0.15f);
    EXPECT_FLOAT_EQ(m.mergeTime, 0.30f);
    EXPECT_FLOAT_EQ(m.SettleTime(), 0.75f);
    EXPECT_EQ(m.emptied[0][0], 0);
    EXPECT_EQ(m.emptied[1][0], 0);
    EXPECT_EQ(m.emptied[2][0], 4);  // the last tile keeps its number until the last copy lands
    EXPECT_EQ(m.target, (Cell{2, 0}));
    EXPECT_EQ(m.merged[2][0], 10);
    EXPECT_EQ(m.points, 10);
    EXPECT_EQ(m.factor, 1);
    EXPECT_EQ(m.praise, Praise::None);
    // The holes are already at the top: nothing falls; two new tiles.
    EXPECT_TRUE(m.settle.falls.empty());
    EXPECT_EQ(m.settle.closed, m.merged);
    ASSERT_EQ(m.settle.refills.size(), 2u);
    EXPECT_EQ(m.settle.refills[0].cell, (Cell{0, 0}));
    EXPECT_EQ(m.settle.refills[0].number, 2);
    EXPECT_EQ(m.settle.refills[1].cell, (Cell{1, 0}));
    EXPECT_EQ(m.settle.refills[1].number, 6);
    EXPECT_EQ(r.script.asked, (std::vector<std::pair<int, int>>{{1, 8}, {1, 8}, {0, 3}}));
    Numbers expected = board;
    expected[0][0] = 2, expected[1][0] = 6, expected[2][0] = 10;
    EXPECT_EQ(m.settle.final, expected);
    EXPECT_FALSE(m.settle.gameOver);

    const auto crazy = Resolve(board, {{0, 0}, {1, 0}, {2, 0}}, true, {2, 2});
    EXPECT_EQ(crazy.move->points, 20);
    EXPECT_EQ(crazy.move->factor, 2);
}

TEST(MakeTenMove, ColumnsCloseAndTheHolesRefillFromTheTop) {
    const Numbers board = MoveBoard();
    // 9 then the 1 above it: the 1's cell becomes 10, the 9's cell empties.
    auto r = Resolve(board, {{0, 2}, {0, 1}}, false, {5});
    ASSERT_TRUE(r.move);
    const Settle& s = r.move->settle;
    ASSERT_EQ(s.falls.size(), 2u);
    EXPECT_EQ(s.falls[0].from, (Cell{0, 1}));
    EXPECT_EQ(s.falls[0].to, (Cell{0, 2}));
    EXPECT_EQ(s.falls[1].from, (Cell{0, 0}));
    EXPECT_EQ(s.falls[1].to, (Cell{0, 1}));
    EXPECT_EQ(s.closed[0], (std::array<int, 5>{0, 3, 10, 2, 8}));
    EXPECT_EQ(s.final[0], (std::array<int, 5>{5, 3, 10, 2, 8}));
}

TEST(MakeTenMove, FiveTilePathIsPraisedAndEveryColumnRefills) {
    const Numbers board = MoveBoard();
    auto r = Resolve(board, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, false, {1, 2, 3, 4});
    ASSERT_TRUE(r.move);
    const Move& m = *r.move;
    EXPECT_EQ(m.praise, Praise::Good);
    EXPECT_EQ(m.points, 10);
    EXPECT_FLOAT_EQ(m.slides.back().delay, 0.45f);
    EXPECT_FLOAT_EQ(m.mergeTime, 0.6f);
    EXPECT_EQ(m.settle.falls.size(), 12u);  // three tiles in each of four columns
    ASSERT_EQ(m.settle.refills.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.settle.refills[i].cell, (Cell{i, 0}));
        EXPECT_EQ(m.settle.final[i][0], i + 1);
        EXPECT_EQ(m.settle.final[i][1], board[i][0]);
        EXPECT_EQ(m.settle.final[i][3], board[i][2]);
    }
    EXPECT_EQ(m.settle.final[4][3], 10);
}

TEST(MakeTenMove, TwoTwentiesDouble) {
    const Numbers board = MoveBoard();
    for (bool crazy : {false, true}) {
        auto r = Resolve(board, {{3, 1}, {4, 1}}, crazy, {3});
        ASSERT_TRUE(r.move);
        const Move& m = *r.move;
        EXPECT_EQ(m.kind, MoveKind::Double);
        ASSERT_EQ(m.slides.size(), 1u);
        EXPECT_FLOAT_EQ(m.mergeTime, 0.15f);
        EXPECT_EQ(m.value, 40);
        EXPECT_EQ(m.merged[4][1], 40);
        EXPECT_EQ(m.points, crazy ? 80 : 40);
        EXPECT_EQ(m.praise, Praise::None);
        // The 6 above falls into the 20's cell; a 3 drops on top.
        EXPECT_EQ(m.settle.final[3][1], 6);
        EXPECT_EQ(m.settle.final[3][0], 3);
    }
}

TEST(MakeTenMove, IllegalPathsMakeNoMove) {
    const Numbers board = MoveBoard();
    struct Case {
        const char* what;
        std::vector<Cell> path;
    };
    const Case cases[] = {
        {"one tile", {{0, 0}}},
        {"sum 11", {{3, 0}, {4, 0}}},
        {"sum below ten", {{0, 1}, {1, 1}}},
        {"a gap", {{0, 0}, {2, 0}, {1, 0}}},
        {"a tile twice", {{0, 0}, {1, 0}, {0, 0}, {1, 1}}},
        {"a 10 in a path", {{2, 2}, {3, 2}}},
        {"20 and 10", {{3, 1}, {3, 2}}},
        {"three for a doubling", {{3, 1}, {4, 1}, {4, 2}}},
        {"off the board", {{0, 0}, {-1, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Resolve(board, c.path, false).move.has_value()) << c.what;
        EXPECT_FALSE(KindOf(board, c.path).has_value()) << c.what;
    }
}

TEST(MakeTenMove, TheLastRefillDecidesTheEnd) {
    Numbers board = DeadBoard();
    board[2][4] = 3;  // the only move: 7 and the 3 below it
    struct Case {
        std::vector<int> draws;
        bool over;
    };
    // The new top tile of column 2 sits between 8s and 9s: a 7 leaves no
    // move, a 2 makes ten with the 8 beside it.
    for (const auto& c : {Case{{7, 0}, true}, Case{{2}, false}}) {
        auto r = Resolve(board, {{2, 4}, {2, 3}}, false, c.draws);
        ASSERT_TRUE(r.move);
        EXPECT_EQ(r.move->settle.final[2][4], 10);
        EXPECT_EQ(r.move->settle.gameOver, c.over) << c.draws.front();
        EXPECT_EQ(r.move->settle.tips.empty(), c.over);
    }
}

TEST(MakeTenCut, TheColumnClosesAndTheTopTakesTheRuleNumber) {
    struct Case {
        const char* what;
        Numbers board;
        Cell cut;
        std::vector<Fall> falls;
        int refill;
    };
    const Case cases[] = {
        // Column 2 closes over the cut 1; the top's first neighbour in 3..7 is the 3.
        {"cut in the middle", MoveBoard(), {2, 2}, {{{2, 1}, {2, 2}}, {{2, 0}, {2, 1}}}, 7},
        // The top's neighbours [0,0] 4 ... first in 3..7 is a 4: a 6.
        {"a 4 first",
         FromRows({{{4, 9, 1, 1, 1},
                    {9, 9, 1, 1, 1},
                    {9, 9, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         {},
         6},
        // The cut top keeps its 4 while hidden: the 2 beside it pairs with it
        // (2 + 4), so a 4 comes back.
        {"the hidden top counts",
         FromRows({{{9, 4, 9, 1, 1},
                    {2, 9, 8, 1, 1},
                    {9, 9, 1, 1, 1},
                    {1, 1, 1, 1, 1},
                    {1, 1, 1, 1, 1}}}),
         {1, 0},
         {},
         4},
    };
    for (const auto& c : cases) {
        const auto cut = ResolveCut(c.board, c.cut);
        ASSERT_TRUE(cut.has_value()) << c.what;
        EXPECT_EQ(cut->emptied[c.cut.i][c.cut.j], 0) << c.what;
        ASSERT_EQ(cut->settle.falls.size(), c.falls.size()) << c.what;
        for (std::size_t k = 0; k < c.falls.size(); ++k) {
            EXPECT_EQ(cut->settle.falls[k].from, c.falls[k].from) << c.what;
            EXPECT_EQ(cut->settle.falls[k].to, c.falls[k].to) << c.what;
        }
        ASSERT_EQ(cut->settle.refills.size(), 1u) << c.what;
        EXPECT_EQ(cut->settle.refills[0].cell, (Cell{c.cut.i, 0})) << c.what;
        EXPECT_EQ(cut->settle.refills[0].number, c.refill) << c.what;
        EXPECT_FLOAT_EQ(cut->SettleTime(), 0.65f);
    }
    EXPECT_FALSE(ResolveCut(MoveBoard(), std::nullopt).has_value());
    EXPECT_FALSE(ResolveCut(MoveBoard(), Cell{5, 0}).has_value());
}

}  // namespace
