// The two bots, and whole games played by them through the resolvers: what
// every settled board, offer and score must satisfy.
#include "modes/merge_seven/merge_seven_bot.hpp"

#include <gtest/gtest.h>

#include <random>

#include "tests/game/merge_seven/merge_seven_fixture.hpp"

namespace {

using namespace merge_seven;
using merge_seven_test::Calm;
using merge_seven_test::FromRows;
using merge_seven_test::ScriptedDraw;

// Feeds hand-built boards to GreedyChoice and RandomChoice with a scripted draw that records the
// range of each request, so a test can check both the chosen drop and how many candidates were in
// the running. The last test lets the bots play: CreateNewChess supplies the first offer, a bot
// picks a drop, ResolveDrop turns it into a move, and that move's board and next offer feed the
// following turn. Every random number there passes through one Draw callback, so the seed fixes
// the game. Cells are written column first: [1, 0] is the second tile of the top row.
TEST(MergeSevenBot, GreedyTakesTheDropWorthMostAndBreaksTiesByADraw) {
    // A 2 on [0, 0] or [1, 1] sets off a cascade worth 6 + 9; on [3, 0] or
    // [2, 1] only the 2s merge (6); anywhere else nothing.
    const Numbers board = FromRows(
        {{{0, 2, 2, 0, 0}, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
    struct Case {
        int draw;
        Cell cell;
    };
    for (const Case& c : {Case{0, {0, 0}}, Case{1, {1, 1}}}) {
        ScriptedDraw draw({c.draw});
        const auto choice = GreedyChoice(board, {Form::One, {2, 0}}, false, draw.draw());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->drop, (Drop{c.cell, std::nullopt}));
        // The upper bound is the number of tied best drops. A 3 or 4 here would mean that the
        // drops worth 6 had slipped in among those worth 15.
        EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
    }
}

TEST(MergeSevenBot, GreedyTurnsThePairToItsBestPose) {
    // Two free cells in column 0 beside two 1s in row 0: a 1-4 pair scores
    // only with the 1 on top, next to the 1s.
    Numbers board = Calm();
    board[0][0] = board[0][1] = 0;
    board[1][0] = board[2][0] = 1;
    // The other pose, with the 4 on [0, 0], leaves the 1 on [0, 1] between a 4 and a 5, where
    // nothing merges. With the 1 on top the three 1s score 3.
    ScriptedDraw draw({0});
    const auto choice = GreedyChoice(board, {Form::Two, {1, 4}}, false, draw.draw());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->drop, (Drop{{0, 0}, {{0, 1}}}));
    EXPECT_EQ(choice->pose, PairPose{1});  // one tap from lying
    // A single best drop still costs one draw, over a range of one, so the script must hold a 0
    // for it.
    EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST(MergeSevenBot, RandomTakesAnyLegalDropUniformly) {
    Numbers board = Calm();
    board[1][1] = board[1][2] = board[4][0] = 0;
    struct Case {
        Form form;
        int draw;
        Drop drop;
        PairPose pose;
        std::pair<int, int> range;
    };
    // Candidates are numbered column by column, which puts [1, 1] at 0, [1, 2] at 1 and [4, 0] at
    // 2. Only the first two cells touch, so a pair has one place but two orders, and each order
    // counts as its own drop with its own pose.
    const Case cases[] = {
        {Form::One, 0, {{1, 1}, std::nullopt}, {}, {0, 3}},
        {Form::One, 2, {{4, 0}, std::nullopt}, {}, {0, 3}},
        {Form::Two, 0, {{1, 1}, {{1, 2}}}, {1}, {0, 2}},
        {Form::Two, 1, {{1, 2}, {{1, 1}}}, {3}, {0, 2}},
    };
    for (const Case& c : cases) {
        ScriptedDraw draw({c.draw});
        const auto choice = RandomChoice(board, {c.form, {1, 2}}, draw.draw());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->drop, c.drop);
        EXPECT_EQ(choice->pose, c.pose);
        EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{c.range}));
    }
}

TEST(MergeSevenBot, NoChoiceWhereThePieceFitsNowhere) {
    Numbers oneGap = Calm();
    oneGap[2][2] = 0;
    // With an empty script a bot that drew before finding it had no candidates would fail here.
    ScriptedDraw draw({});
    EXPECT_FALSE(GreedyChoice(Calm(), {Form::One, {1, 0}}, false, draw.draw()));
    EXPECT_FALSE(RandomChoice(oneGap, {Form::Two, {1, 2}}, draw.draw()));
    EXPECT_TRUE(draw.asked.empty());
}

// Plays whole games and checks every move against what the board must be.
TEST(MergeSevenBot, WholeGamesKeepTheBoardConsistent) {
    int total = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const Draw draw = [&](int a, int b) {
            // Draw ranges are half open while uniform_int_distribution includes both ends, hence b
            // - 1.
            return std::uniform_int_distribution<int>(a, b - 1)(rng);
        };
        const bool greedy = seed % 2 == 0;
        Numbers board{};
        Offer offer = CreateNewChess(board, kFirstOfferMax, draw);
        int score = 0;
        bool over = false;
        // The cap turns a game that never fills its board into a failure of the final check on
        // over instead of an endless loop.
        for (int turn = 0; turn < 2000 && !over; ++turn) {
            const auto choice =
                greedy ? GreedyChoice(board, offer, false, draw) : RandomChoice(board, offer, draw);
            ASSERT_TRUE(choice) << "an offer that fits nowhere on a board that is not full";
            const auto move = ResolveDrop(board, offer, choice->drop, false, draw);
            ASSERT_TRUE(move);
            score += move->points;
            EXPECT_TRUE(IsValidBoard(move->board));
            // Checked in both directions: a full board must end the game, and no other board may.
            EXPECT_EQ(TileCount(move->board) == 25, move->ending == Ending::GameOver);
            if (move->ending != Ending::Blasted) {
                EXPECT_TRUE(FindFirstGroup(move->board).empty()) << "a settled board still merges";
            }
            int awarded = 0;
            for (const Merge& m : move->merges) {
                // A merge that blasts carries its score in the blast, so one of the two is counted
                // and never both.
                awarded += m.blast ? m.blast->points : m.points;
                EXPECT_GE(m.start, 0.0f);
                // The small margin absorbs float rounding when start times are added up along a
                // cascade.
                EXPECT_LT(m.start, move->endAt + 1e-4f);
            }
            EXPECT_EQ(awarded, move->points);
            board = move->board;
            over = move->ending == Ending::GameOver;
            if (!over) {
                ASSERT_TRUE(move->next);
                offer = *move->next;
                // The floor of 2 matters on a board that shows nothing above 1, since the two
                // numbers of a pair must differ and so need at least 1 and 2.
                const int top = std::max(GetMaxNumber(board), 2);
                for (int k = 0; k < (offer.form == Form::Two ? 2 : 1); ++k) {
                    EXPECT_GE(offer.numbers[k], 1);
                    EXPECT_LE(offer.numbers[k], top);
                }
                if (offer.form == Form::Two) {
                    EXPECT_TRUE(TwoChessConnectedAndNull(board));
                    EXPECT_NE(offer.numbers[0], offer.numbers[1]);
                }
            }
        }
        EXPECT_TRUE(over) << "the game should end";
        total += score;
    }
    EXPECT_GT(total, 0);
}

}  // namespace
