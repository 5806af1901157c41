// The greedy and the random player, and a whole seeded game played by each.
#include "modes/add_three/add_three_bot.hpp"

#include <gtest/gtest.h>

#include "tests/game/add_three/add_three_fixture.hpp"

namespace {

using add_three::MoveDir;
using add_three::Numbers;
using add_three_test::FromRows;
using add_three_test::ScriptedDraw;

TEST(AddThreeBot, GreedyTakesTheMostPointsAndDrawsAmongEquals) {
    struct Case {
        const char* name;
        Numbers board;
        std::vector<int> draws;
        std::optional<MoveDir> move;
    };
    // 12 + 12 in column 0 is worth 24 up or down; 3 + 3 in row 0 only 6
    // either way along the row.
    const Numbers board = FromRows({{
        {12, 3, 3, 0, 0},
        {12, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    }});
    const Case cases[] = {
        {"first of the best", board, {0}, MoveDir::Up},
        {"second of the best", board, {1}, MoveDir::Down},
        {"nothing moves", add_three_test::Stuck(), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraw d(c.draws);
        EXPECT_EQ(add_three::GreedyMove(c.board, false, d.draw()), c.move);
        EXPECT_TRUE(d.used_up());
        for (auto range : d.asked) EXPECT_EQ(range, std::make_pair(0, 2));  // two of four
    }
}

TEST(AddThreeBot, RandomPlaysOnlyMovesThatMove) {
    // Only Down and Left move this board.
    const Numbers board = add_three_test::CornerBlock();
    const std::pair<int, MoveDir> cases[] = {{0, MoveDir::Down}, {1, MoveDir::Left}};
    for (auto [draw, move] : cases) {
        ScriptedDraw d({draw});
        EXPECT_EQ(add_three::RandomMove(board, d.draw()), move);
        EXPECT_EQ(d.asked.front(), std::make_pair(0, 2));
    }
}

// Plays a seeded game to its end; the board stays a valid Add Three board
// and the points add up to the merges seen.
void PlayOut(bool greedy, unsigned seed) {
    const add_three::Draw draw = add_three_test::SeededDraw(seed);
    Numbers board = add_three::FreshBoard(draw);
    int next = add_three::NextNumber(board, draw);
    long long score = 0;
    int swipes = 0;
    for (; swipes < 5000; ++swipes) {
        const std::optional<MoveDir> dir =
            greedy ? add_three::GreedyMove(board, false, draw) : add_three::RandomMove(board, draw);
        if (!dir) break;
        const add_three::Move move = add_three::ResolveMove(board, *dir, next, false, draw);
        ASSERT_TRUE(move.moved);
        ASSERT_TRUE(move.newTile);
        EXPECT_EQ(add_three::NumberedCount(move.board),
                  add_three::NumberedCount(move.afterSlides) + 1);
        long long merged = 0;
        for (const add_three::Step& s : move.steps) merged += s.points;
        EXPECT_EQ(merged, move.points);
        score += move.points;
        // Tile numbers only ever sum up: the board's total grows by the new tile.
        EXPECT_EQ(add_three::BoardSum(move.board), add_three::BoardSum(board) + next);
        board = move.board;
        next = move.nextNumber;
        EXPECT_TRUE(next >= 1 && next <= 3);
        if (move.over) break;
    }
    EXPECT_TRUE(add_three::IsOver(board)) << "game did not end after " << swipes << " swipes";
    EXPECT_GT(score, 0);
}

TEST(AddThreeBot, SeededGamesRunToTheirEnd) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        PlayOut(true, seed);
        PlayOut(false, seed);
    }
}

}  // namespace
