// Make Ten's searches: the greedy game-over search and its hint cells, the
// hint timer, the refresh's guarantee of a move, the legal-move list and the
// two bots.
#include "modes/make_ten/make_ten_search.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "modes/make_ten/make_ten_bot.hpp"
#include "modes/make_ten/make_ten_hint.hpp"
#include "modes/make_ten/make_ten_move.hpp"
#include "tests/game/make_ten/make_ten_boards.hpp"

namespace {

using namespace make_ten;
using make_ten_test::DeadBoard;
using make_ten_test::FromRows;
using make_ten_test::SeededDraw;

int SumOf(const Numbers& b, const std::vector<Cell>& cells) {
    int sum = 0;
    for (Cell c : cells) sum += b[c.i][c.j];
    return sum;
}

TEST(MakeTenGameOver, DeadAndLiveBoards) {
    struct Case {
        const char* what;
        Numbers board;
        std::vector<Cell> tips;
    };
    Numbers pair = DeadBoard();
    pair[2][4] = 3;  // under the 7
    Numbers tens = DeadBoard();
    tens[1][1] = 40;  // beside the 40 at [2,1]
    Numbers chain = DeadBoard();
    // 6 + 1 + 2 + 1 in the bottom-left corner, grown from the 6.
    chain[0][4] = 1, chain[1][4] = 1, chain[1][3] = 2;
    const Case cases[] = {
        {"dead", DeadBoard(), {}},
        {"7 and 3", pair, {{2, 3}, {2, 4}}},
        {"two touching 40s", tens, {{1, 1}, {2, 1}}},
        {"a set of four", chain, {{0, 3}, {0, 4}, {1, 3}, {1, 4}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindTip(c.board), c.tips) << c.what;
        EXPECT_EQ(IsOver(c.board), c.tips.empty()) << c.what;
    }
}

// A 4 touching three 2s that do not touch each other: the greedy search
// collects all four (10), but no path of the finger can, so no move is left.
TEST(MakeTenGameOver, ASetNoPathCoversEndsTheGame) {
    Numbers star = FromRows(
        {{{9, 9, 9, 9, 9}, {9, 2, 9, 2, 9}, {9, 9, 4, 9, 9}, {9, 9, 2, 9, 9}, {9, 9, 9, 9, 9}}});
    EXPECT_EQ(SumOf(star, FindTip(star)), 10);
    EXPECT_TRUE(LegalMoves(star).empty());
    EXPECT_TRUE(IsOver(star));
    // With the lower 2 beside the right one a path 2, 4, 2, 2 exists.
    Numbers path = star;
    path[2][3] = 9, path[3][2] = 2;
    EXPECT_FALSE(LegalMoves(path).empty());
    EXPECT_FALSE(IsOver(path));
}

TEST(MakeTenGameOver, EveryFindIsAConnectedSetOfTenOrAnEqualPair) {
    SeededDraw seeded(21);
    const Draw draw = std::ref(seeded);
    for (int round = 0; round < 300; ++round) {
        Numbers b{};
        for (auto& column : b)
            for (int& n : column) n = round % 3 == 0 ? 10 * (1 << draw(0, 3)) : RefillNumber(draw);
        const auto tips = FindTip(b);
        if (tips.empty()) continue;
        if (b[tips[0].i][tips[0].j] >= 10) {
            ASSERT_EQ(tips.size(), 2u);
            ASSERT_EQ(b[tips[0].i][tips[0].j], b[tips[1].i][tips[1].j]);
            ASSERT_TRUE(AreNeighbors(tips[0], tips[1]));
            continue;
        }
        ASSERT_EQ(SumOf(b, tips), 10);
        for (std::size_t k = 1; k < tips.size(); ++k) {
            bool touches = false;
            for (std::size_t m = 0; m < k; ++m) touches = touches || AreNeighbors(tips[k], tips[m]);
            ASSERT_TRUE(touches);
        }
    }
}

TEST(MakeTenHint, PulsesAfterTenIdleSecondsOnce) {
    HintTimer timer;
    timer.Start();
    constexpr float kFrame = 1.0f / 60.0f;
    int frames = 0;
    while (!timer.Advance(kFrame)) {
        ++frames;
        ASSERT_LT(frames, 700);
    }
    EXPECT_GE(frames, 599);
    EXPECT_LE(frames, 601);
    EXPECT_FALSE(timer.running);
    for (int k = 0; k < 900; ++k) ASSERT_FALSE(timer.Advance(kFrame));
    // A touch stops the count; the next release starts it from 0.
    timer.Start();
    for (int k = 0; k < 500; ++k) timer.Advance(kFrame);
    timer.Stop();
    for (int k = 0; k < 900; ++k) ASSERT_FALSE(timer.Advance(kFrame));
    timer.Start();
    for (int k = 0; k < 500; ++k) ASSERT_FALSE(timer.Advance(kFrame));
}

TEST(MakeTenRefresh, MovesAPairOrATenSetToTheFront) {
    struct Case {
        const char* what;
        Row row;
        std::vector<int> front;
    };
    Row big{};
    std::iota(big.begin(), big.end(), 11);  // 11..35: no equal pair, nothing below 10
    Row pair = big;
    pair[7] = 100, pair[12] = 100, pair[3] = 9, pair[4] = 1;  // the pair comes first
    Row ten = big;
    ten[6] = 3, ten[9] = 3, ten[20] = 4;
    Row loneTen = big;
    loneTen[5] = 10;
    Row loneTenAndSet = loneTen;
    loneTenAndSet[8] = 2, loneTenAndSet[17] = 8;
    const Case cases[] = {
        {"no move at all", big, {}},
        {"equal pair of 100", pair, {7, 12}},
        {"3 3 4", ten, {6, 9, 20}},
        {"a lone 10 is no move", loneTen, {}},
        {"past a lone 10 to 2 and 8", loneTenAndSet, {8, 17}},
    };
    for (const auto& c : cases) EXPECT_EQ(RefreshFrontSet(c.row), c.front) << c.what;

    const Numbers shuffled = FromRow(ten);
    const Numbers arranged = ApplyRefreshGuarantee(shuffled);
    EXPECT_EQ(arranged[0][0], 3);
    EXPECT_EQ(arranged[0][1], 3);
    EXPECT_EQ(arranged[0][2], 4);
    EXPECT_FALSE(IsOver(arranged));
    // The three displaced numbers went where the set came from.
    EXPECT_EQ(arranged[1][1], shuffled[0][0]);
    EXPECT_EQ(arranged[1][4], shuffled[0][1]);
    EXPECT_EQ(arranged[4][0], shuffled[0][2]);
    // With a lone 10 the board stays as shuffled, and it has no move.
    EXPECT_EQ(ApplyRefreshGuarantee(FromRow(loneTen)), FromRow(loneTen));
    EXPECT_TRUE(IsOver(FromRow(loneTen)));
}

TEST(MakeTenRefresh, SetExtensionIsGreedy) {
    // From 1: the 2 at position 1 keeps it below 10 and is taken, then 3 and
    // 4 make 10.
    Row row{};
    row.fill(30);
    row[0] = 1, row[1] = 2, row[2] = 3, row[3] = 4;
    std::vector<int> list{0};
    SetIndexListCount(list, row);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(GetTotalSum(row, list), 10);
    // A 9 cannot follow 1 + 2: the list ends above 10 and is not used.
    row[3] = 30, row[4] = 9;
    list = {0};
    SetIndexListCount(list, row);
    EXPECT_NE(GetTotalSum(row, list), 10);
}

TEST(MakeTenMoves, LegalMovesAndBots) {
    Numbers b = DeadBoard();
    b[0][0] = 4, b[1][0] = 6;    // 4 + 6 at the top left
    b[3][4] = 40, b[4][4] = 40;  // two touching 40s at the bottom right
    b[4][3] = 9;
    const auto moves = LegalMoves(b);
    const std::vector<std::vector<Cell>> expected{
        {{3, 4}, {4, 4}}, {{4, 4}, {3, 4}}, {{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}};
    EXPECT_EQ(moves, expected);
    for (const auto& m : moves) EXPECT_TRUE(KindOf(b, m).has_value());

    SeededDraw seeded(5);
    const Draw draw = std::ref(seeded);
    for (int k = 0; k < 20; ++k) {
        const auto greedy = GreedyMove(b, draw);
        ASSERT_TRUE(greedy.has_value());
        EXPECT_EQ(PointsOf(b, *greedy), 80);
        const auto random = RandomMove(b, draw);
        ASSERT_TRUE(random.has_value());
        EXPECT_NE(std::find(moves.begin(), moves.end(), *random), moves.end());
    }
    EXPECT_FALSE(GreedyMove(DeadBoard(), draw).has_value());
    EXPECT_FALSE(RandomMove(DeadBoard(), draw).has_value());
}

TEST(MakeTenMoves, OnePathPerOutcomeAndEveryPathResolves) {
    // 1 1 / 8 touching each other: {1,1,8} ends on any of the three cells.
    Numbers b = DeadBoard();
    b[0][0] = 1, b[1][0] = 1, b[0][1] = 8;
    b[1][1] = 20, b[2][0] = 80;  // no 9 beside a 1
    const auto moves = LegalMoves(b);
    std::vector<Cell> lasts;
    for (const auto& m : moves) {
        ASSERT_TRUE(KindOf(b, m).has_value());
        ASSERT_EQ(SumOf(b, m), 10);
        lasts.push_back(m.back());
    }
    // Every tile may end the path; 8 + 1 + 1 through either 1 is one outcome per end.
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_NE(std::find(lasts.begin(), lasts.end(), Cell{0, 1}), lasts.end());
}

TEST(MakeTenMoves, ABoardOfOnesStillGivesMoves) {
    // Only a damaged file holds this; the list stops growing but every
    // listed path is a legal ten.
    Numbers board{};
    for (auto& column : board) column.fill(1);
    const auto moves = LegalMoves(board);
    ASSERT_FALSE(moves.empty());
    for (const auto& m : moves) ASSERT_EQ(KindOf(board, m), MoveKind::MakeTen);
}

}  // namespace
