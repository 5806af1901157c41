// Match Two's legal moves and bots, and whole games played with them through
// the move resolver.
#include "modes/match_two/match_two_bot.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "modes/match_two/match_two_move.hpp"
#include "tests/game/match_two/match_two_fixture.hpp"

namespace {

using namespace match_two;
using namespace match_two_test;

TEST(MatchTwoBot, LegalMovesListBothDirectionsInBoardOrder) {
    EXPECT_TRUE(LegalMoves(Calm()).empty());
    Numbers b = Calm();
    b[1][1] = b[2][2] = 64;
    b[3][3] = 64;  // pairs with [2, 2] only
    // A pair appears twice because either tile can be the target. The order is by the first cell,
    // column before row, then by the target. [1, 1] and [3, 3] are equal but two cells apart, so
    // they give no move.
    EXPECT_EQ(LegalMoves(b), (std::vector<MergeChoice>{
                                 {{1, 1}, {2, 2}},
                                 {{2, 2}, {1, 1}},
                                 {{2, 2}, {3, 3}},
                                 {{3, 3}, {2, 2}},
                             }));
}

TEST(MatchTwoBot, GreedyTakesTheLargestPairAndDrawsAmongTies) {
    Numbers b = Calm();
    b[0][0] = b[0][1] = 64;
    b[3][3] = b[4][4] = 128;
    b[4][0] = b[4][1] = 128;
    const struct {
        int draw;
        MergeChoice move;
    } cases[] = {
        {0, {{3, 3}, {4, 4}}},
        {1, {{4, 0}, {4, 1}}},
        {2, {{4, 1}, {4, 0}}},
        {3, {{4, 4}, {3, 3}}},
    };
    for (const auto& c : cases) {
        ScriptedDraw draw{{c.draw}};
        EXPECT_EQ(GreedyMove(b, draw.AsDraw()), c.move) << c.draw;
        // One draw over four moves: the two 128 pairs in both directions. The 64 pair is dropped
        // before drawing, otherwise the range would be {0, 6}.
        EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 4}}));
    }
}

TEST(MatchTwoBot, RandomPicksAnyLegalMove) {
    Numbers b = Calm();
    b[1][1] = b[2][2] = 64;
    ScriptedDraw draw{{1}};
    EXPECT_EQ(RandomMove(b, draw.AsDraw()), (MergeChoice{{2, 2}, {1, 1}}));
    EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(RandomMove(Calm(), draw.AsDraw()), std::nullopt);
    EXPECT_EQ(GreedyMove(Calm(), draw.AsDraw()), std::nullopt);
}

// Plays a whole game from a fresh board; checks each move against the rules.
struct Played {
    int moves = 0;
    long long score = 0;
    int largest = 0;
    // Stays false when the move cap is reached or a merge does not resolve, which fails the test
    // that plays the games.
    bool over = false;
};
Played PlayOut(bool greedy, unsigned seed) {
    // One generator feeds the board, the announced number, the bot and the merges, so an added or
    // reordered draw changes the rest of a seed's game.
    std::mt19937 gen(seed);
    const Draw draw = Seeded(gen);
    Numbers board = FreshBoard(draw);
    int announced = RandomNum(draw);
    Played played;
    while (played.moves < 5000) {
        const auto choice = greedy ? GreedyMove(board, draw) : RandomMove(board, draw);
        EXPECT_EQ(choice.has_value(), !IsOver(board));
        if (!choice) {
            played.over = true;
            break;
        }
        const auto move = ResolveMerge(board, *choice, announced, false, draw);
        EXPECT_TRUE(move);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the loop is left by
        // hand before move is read.
        if (!move) break;
        // Needs the board from before the merge, so it must run before board is replaced: two 64s
        // score 128.
        EXPECT_EQ(move->points, 2 * board[choice->target.i][choice->target.j]);
        EXPECT_EQ(move->over, LegalMoves(move->fill.after).empty());
        board = move->fill.after;
        announced = move->fill.nextNumber;
        for (const auto& column : board) {
            for (int n : column) {
                // The sign test is needed as well: the lowest int, cast to unsigned, has a single
                // bit set.
                EXPECT_TRUE(n > 0 && std::has_single_bit(static_cast<unsigned>(n))) << n;
                played.largest = std::max(played.largest, n);
            }
        }
        played.score += move->points;
        ++played.moves;
    }
    return played;
}

TEST(MatchTwoBot, WholeGamesEndWhenNoPairIsLeft) {
    for (unsigned seed : {1u, 2u, 3u}) {
        for (bool greedy : {true, false}) {
            const Played p = PlayOut(greedy, seed);
            EXPECT_TRUE(p.over) << seed << (greedy ? " greedy" : " random");
            EXPECT_GT(p.moves, 0);
            EXPECT_GE(p.largest, 16);
            // Two 2s merge for 4 points, so the score must average at least that per move.
            EXPECT_GE(p.score, 4LL * p.moves);
        }
    }
}

}  // namespace
