// 2N collapses and cuts as values: the copies along the chain, the value and
// points, gravity, the refill draws, game over and the scissors copy.
#include "modes/two_n/two_n_move.hpp"

#include <gtest/gtest.h>

#include "modes/two_n/two_n_bot.hpp"
#include "tests/game/two_n/two_n_boards.hpp"

namespace {

using namespace two_n;
using two_n_test::FromRows;
using two_n_test::NoPairBoard;
using two_n_test::ScriptedDraw;
using two_n_test::SeededDraw;

Numbers MoveBoard() {
    return FromRows(
        {{{2, 2, 2, 4, 8}, {4, 8, 2, 4, 8}, {8, 4, 4, 2, 8}, {2, 8, 4, 8, 8}, {4, 2, 8, 2, 8}}});
}

struct Resolved {
    std::optional<Move> move;
    ScriptedDraw script;
};

Resolved Resolve(const Numbers& board, std::vector<Cell> chain, bool crazy,
                 std::vector<int> draws = {}) {
    Resolved r{std::nullopt, ScriptedDraw(std::move(draws))};
    r.move = ResolveChain(board, chain, crazy, std::ref(r.script));
    return r;
}

TEST(TwoNMove, ThreeTwosAlongTheTopRowBecomeAFour) {
    const Numbers board = MoveBoard();
    for (bool crazy : {false, true}) {
        auto r = Resolve(board, {{0, 0}, {1, 0}, {2, 0}}, crazy, {0, 99});
        ASSERT_TRUE(r.move);
        const Move& m = *r.move;
        ASSERT_EQ(m.slides.size(), 2u);
        EXPECT_EQ(m.slides[1].from, (Cell{1, 0}));
        EXPECT_EQ(m.slides[1].to, (Cell{2, 0}));
        EXPECT_FLOAT_EQ(m.slides[1].delay, 0.15f);
        EXPECT_FLOAT_EQ(m.mergeTime, 0.3f);
        EXPECT_FLOAT_EQ(m.SettleTime(), 0.8f);
        EXPECT_EQ(m.emptied[0][0], 0);
        EXPECT_EQ(m.emptied[1][0], 0);
        EXPECT_EQ(m.emptied[2][0], 2);
        EXPECT_EQ(m.value, 4);
        EXPECT_EQ(m.merged[2][0], 4);
        EXPECT_EQ(m.points, crazy ? 8 : 4);
        EXPECT_EQ(m.factor, crazy ? 2 : 1);
        EXPECT_EQ(m.praise, Praise::None);
        // A row collapse refills the top cell of each column concerned.
        EXPECT_TRUE(m.settle.falls.empty());
        ASSERT_EQ(m.settle.refills.size(), 2u);
        EXPECT_EQ(m.settle.refills[0].cell, (Cell{0, 0}));
        EXPECT_EQ(m.settle.refills[0].number, 2);
        EXPECT_EQ(m.settle.refills[1].cell, (Cell{1, 0}));
        EXPECT_EQ(m.settle.refills[1].number, 8);
        EXPECT_EQ(r.script.asked, (std::vector<std::pair<int, int>>{{0, 100}, {0, 100}}));
    }
}

TEST(TwoNMove, GravityClosesEachColumnDownwards) {
    const Numbers board = MoveBoard();
    struct Case {
        const char* what;
        std::vector<Cell> chain;
        std::vector<Fall> falls;
        std::vector<Cell> refilled;
    };
    const Case cases[] = {
        {"a row pair in the middle",
         {{1, 2}, {2, 2}},
         {{{1, 1}, {1, 2}}, {{1, 0}, {1, 1}}},
         {{1, 0}}},
        {"a column pair", {{2, 2}, {2, 3}}, {{{2, 1}, {2, 2}}, {{2, 0}, {2, 1}}}, {{2, 0}}},
        {"five 8s down a column",
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
         {},
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}}},
        {"the new tile falls into the cell below", {{2, 1}, {2, 0}}, {{{2, 0}, {2, 1}}}, {{2, 0}}},
        {"an L of 2s ending at the corner",
         {{2, 1}, {2, 0}, {1, 0}, {0, 0}},
         {},
         {{1, 0}, {2, 0}, {2, 1}}},
    };
    for (const auto& c : cases) {
        auto r = Resolve(board, c.chain, false, {50, 50, 50, 50});
        ASSERT_TRUE(r.move) << c.what;
        const Settle& s = r.move->settle;
        ASSERT_EQ(s.falls.size(), c.falls.size()) << c.what;
        for (std::size_t k = 0; k < c.falls.size(); ++k) {
            EXPECT_EQ(s.falls[k].from, c.falls[k].from) << c.what;
            EXPECT_EQ(s.falls[k].to, c.falls[k].to) << c.what;
        }
        std::vector<Cell> refilled;
        for (const auto& f : s.refills) {
            refilled.push_back(f.cell);
            EXPECT_EQ(f.number, 4) << c.what;
        }
        EXPECT_EQ(refilled, c.refilled) << c.what;
        for (const auto& column : s.final)
            for (int n : column) EXPECT_GT(n, 0) << c.what;
    }
    // The falling tiles keep their order: column 1 after the middle pair.
    auto r = Resolve(board, {{1, 2}, {2, 2}}, false, {0});
    EXPECT_EQ(r.move->settle.final[1], (std::array<int, 5>{2, 2, 8, 8, 2}));
    EXPECT_EQ(r.move->settle.final[2][2], 8);
    // Five 8s make 32 on the last cell.
    r = Resolve(board, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, false, {});
    EXPECT_EQ(r.move->settle.final[4][4], 32);
    EXPECT_EQ(r.move->points, 32);
}

TEST(TwoNMove, OneTileOrABrokenChainChangesNothing) {
    const Numbers board = MoveBoard();
    struct Case {
        const char* what;
        std::vector<Cell> chain;
    };
    const Case cases[] = {
        {"one tile", {{0, 0}}},
        {"nothing", {}},
        {"a diagonal step", {{1, 0}, {2, 1}}},
        {"another number", {{0, 0}, {0, 1}}},
        {"a gap", {{0, 0}, {2, 0}}},
        {"a tile twice", {{0, 0}, {1, 0}, {0, 0}}},
        {"off the board", {{4, 4}, {4, 5}}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Resolve(board, c.chain, false).move.has_value()) << c.what;
        EXPECT_EQ(PointsOf(board, c.chain), 0) << c.what;
    }
}

TEST(TwoNMove, TheLastNewTileDecidesTheEnd) {
    // The only pair: the 4s at [0,0] and [1,0]. Drawn towards the corner it
    // becomes an 8 there, and [1,0] is refilled between three 8s.
    Numbers board = NoPairBoard();
    board[1][0] = board[0][0];
    ASSERT_EQ(LegalMoves(board).size(), 2u);
    struct Case {
        int draw;
        int number;
        bool over;
    };
    for (auto c : {Case{0, 2, true}, Case{50, 4, true}, Case{99, 8, false}}) {
        auto r = Resolve(board, {{1, 0}, {0, 0}}, false, {c.draw});
        ASSERT_TRUE(r.move);
        EXPECT_EQ(r.move->settle.final[0][0], 8);
        EXPECT_EQ(r.move->settle.final[1][0], c.number);
        EXPECT_EQ(r.move->settle.gameOver, c.over) << c.draw;
    }
}

TEST(TwoNCut, TheColumnClosesAndTheTopCopiesANeighbour) {
    struct Case {
        const char* what;
        Numbers board;
        Cell cut;
        int falls;
        int refill;
    };
    const Case cases[] = {
        // Column 2 closes over [2,2]; the top's left neighbour is a 2.
        {"cut in the middle", MoveBoard(), {2, 2}, 2, 2},
        // Cut at the top of column 1: left 16, below the 8 that stays.
        {"left too large",
         FromRows({{{16, 2, 4, 2, 2},
                    {2, 8, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2}}}),
         {1, 0},
         0,
         8},
        // Cut at the bottom: the column's tiles come down; the new top sees
        // 32 left, the 64 fallen below it and a 128 right: the first, 32.
        {"every neighbour large",
         FromRows({{{32, 64, 128, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 2, 2, 2, 2},
                    {2, 4, 2, 2, 2}}}),
         {1, 4},
         4,
         32},
    };
    for (const auto& c : cases) {
        const auto cut = ResolveCut(c.board, c.cut);
        ASSERT_TRUE(cut.has_value()) << c.what;
        EXPECT_EQ(cut->emptied[c.cut.i][c.cut.j], 0) << c.what;
        EXPECT_EQ(static_cast<int>(cut->settle.falls.size()), c.falls) << c.what;
        ASSERT_EQ(cut->settle.refills.size(), 1u) << c.what;
        EXPECT_EQ(cut->settle.refills[0].cell, (Cell{c.cut.i, 0})) << c.what;
        EXPECT_EQ(cut->settle.refills[0].number, c.refill) << c.what;
        EXPECT_EQ(cut->settle.final[c.cut.i][0], c.refill) << c.what;
        EXPECT_FLOAT_EQ(cut->SettleTime(), 0.7f);
    }
    EXPECT_FALSE(ResolveCut(MoveBoard(), std::nullopt).has_value());
}

TEST(TwoNBots, LegalMovesGreedyAndRandom) {
    // Two 2s at the top left, four 64s down the right edge.
    Numbers board = NoPairBoard();
    board[1][0] = board[0][0];
    board[4][0] = board[4][1] = board[4][2] = board[4][3] = 64;
    board[3][0] = 16, board[3][1] = 32, board[3][2] = 128, board[3][3] = 256;
    const auto moves = LegalMoves(board);
    // The pair either way; along the 64s every stretch of two, three or four
    // tiles, ending at either of its ends.
    EXPECT_EQ(moves.size(), 2u + 6u + 4u + 2u);
    for (const auto& m : moves) EXPECT_TRUE(IsChain(board, m));
    SeededDraw seeded(4);
    const Draw draw = std::ref(seeded);
    for (int k = 0; k < 20; ++k) {
        const auto greedy = GreedyMove(board, draw);
        ASSERT_TRUE(greedy.has_value());
        // Three 64s are worth no more than two (192 → 128); four make 256.
        EXPECT_EQ(greedy->size(), 4u);
        EXPECT_EQ(PointsOf(board, *greedy), 256);
        const auto random = RandomMove(board, draw);
        ASSERT_TRUE(random.has_value());
        EXPECT_NE(std::find(moves.begin(), moves.end(), *random), moves.end());
    }
    EXPECT_FALSE(GreedyMove(NoPairBoard(), draw).has_value());
    EXPECT_FALSE(RandomMove(NoPairBoard(), draw).has_value());
}

TEST(TwoNBots, ABoardOfOneNumberStillGivesMoves) {
    // Only a damaged file holds this; the list stops growing but every
    // listed chain is legal and the greedy one is a long chain.
    Numbers board{};
    for (auto& column : board) column.fill(2);
    const auto moves = LegalMoves(board);
    ASSERT_FALSE(moves.empty());
    for (const auto& m : moves) ASSERT_TRUE(IsChain(board, m));
    SeededDraw seeded(8);
    const auto greedy = GreedyMove(board, std::ref(seeded));
    ASSERT_TRUE(greedy.has_value());
    EXPECT_GE(PointsOf(board, *greedy), 32);
}

}  // namespace
