// A swipe: the line rule, the line orders of the four directions, the steps
// the animation plays, the points, the new tile and the next announcement.
#include "modes/add_three/add_three_move.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/add_three/add_three_fixture.hpp"

namespace {

using add_three::Cell;
using add_three::LineStep;
using add_three::MoveDir;
using add_three::Numbers;
using add_three_test::FromRows;
using add_three_test::RowBoard;
using add_three_test::ScriptedDraw;

using Row = std::array<int, 5>;

// Each line is handed to MoveLine with its front at index 0, whatever the direction of the swipe,
// so one table covers the rule for all four directions.
TEST(AddThreeMove, LineRuleMergesFrontFirstAndOncePerSwipe) {
    struct Case {
        const char* name;
        Row line;  // index 0 at the front
        Row after;
    };
    const Case cases[] = {
        {"1 + 2 makes 3", {1, 2, 0, 0, 0}, {3, 0, 0, 0, 0}},
        {"2 + 1 makes 3", {2, 1, 0, 0, 0}, {3, 0, 0, 0, 0}},
        {"1 + 1 never merges", {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
        {"2 + 2 never merges", {0, 2, 0, 2, 0}, {2, 2, 0, 0, 0}},
        {"3 + 3 makes 6", {3, 3, 0, 0, 0}, {6, 0, 0, 0, 0}},
        {"3 + 6 do not merge", {3, 6, 0, 0, 0}, {3, 6, 0, 0, 0}},
        {"a merged tile does not merge again", {3, 3, 3, 0, 0}, {6, 3, 0, 0, 0}},
        {"a merge result never merges with its equal", {3, 3, 6, 0, 0}, {6, 6, 0, 0, 0}},
        {"two pairs merge side by side", {1, 2, 1, 2, 0}, {3, 3, 0, 0, 0}},
        {"only the second 2 pairs with the 1", {2, 2, 1, 0, 0}, {2, 3, 0, 0, 0}},
        {"gaps close before merging", {0, 3, 0, 3, 0}, {6, 0, 0, 0, 0}},
        {"a lone tile slides to the front", {0, 0, 0, 0, 12}, {12, 0, 0, 0, 0}},
        {"full line of equals: two merges and a slide", {6, 6, 6, 6, 6}, {12, 12, 6, 0, 0}},
        {"full line that cannot move", {1, 1, 3, 6, 12}, {1, 1, 3, 6, 12}},
        {"1 1 2 towards the 1s", {1, 1, 2, 0, 0}, {1, 3, 0, 0, 0}},
        {"a pair behind a blocked tile", {3, 6, 0, 6, 0}, {3, 12, 0, 0, 0}},
        {"empty line", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    // MoveLine changes the line in place and returns the steps that led there, so each case works
    // on a copy and can still compare with the original.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row line = c.line;
        const std::vector<LineStep> steps = add_three::MoveLine(line);
        EXPECT_EQ(line, c.after);
        // Two steps landing on one cell would mean that a tile is lost or merged twice. A target
        // also never lies behind the tile that moves there, because tiles travel only towards
        // index 0.
        std::set<int> targets;
        for (const LineStep& s : steps) {
            EXPECT_TRUE(targets.insert(s.target).second) << "target " << s.target << " twice";
            EXPECT_LE(s.target, s.first);
        }
        // Holds both ways: a changed line must report at least one step, and an unchanged line
        // must report none. Callers can therefore take an empty list to mean that nothing moved.
        EXPECT_EQ(steps.empty(), line == c.line);
    }
}

TEST(AddThreeMove, LineStepsSayWhoMovesWhere) {
    struct Case {
        Row line;
        // Each step lists merge or not, the first index, the second index and the target. A plain
        // slide has no second tile and leaves that index at 0, as in {false, 2, 0, 1}, where the
        // tile at 2 moves to 1.
        std::vector<LineStep> steps;
    };
    // Tiles that stay put get no step. In 2 2 1 the front 2 is not mentioned, and the only step
    // merges index 1 with index 2 onto index 1.
    const Case cases[] = {
        {{3, 3, 3, 0, 0}, {{true, 0, 1, 0}, {false, 2, 0, 1}}},
        {{0, 1, 0, 2, 0}, {{true, 1, 3, 0}}},
        {{2, 2, 1, 0, 0}, {{true, 1, 2, 1}}},
        {{1, 0, 0, 0, 6}, {{false, 4, 0, 1}}},
        {{1, 1, 3, 6, 12}, {}},
    };
    for (const Case& c : cases) {
        Row line = c.line;
        EXPECT_EQ(add_three::MoveLine(line), c.steps);
    }
}

// Checks the corners of the first and the last line, which fix both the order of the lines and the
// direction within them. The step order seen in later tests rests on this.
TEST(AddThreeMove, LinesOfEachDirectionFrontFirst) {
    struct Case {
        MoveDir dir;
        Cell firstLineFront, firstLineBack, lastLineFront;
    };
    const Case cases[] = {
        {MoveDir::Up, {0, 0}, {0, 4}, {4, 0}},     // columns 0..4, top first
        {MoveDir::Down, {4, 4}, {4, 0}, {0, 4}},   // columns 4..0, bottom first
        {MoveDir::Left, {4, 0}, {0, 0}, {4, 4}},   // swipe right: rows 0..4, right first
        {MoveDir::Right, {0, 4}, {4, 4}, {0, 0}},  // swipe left: rows 4..0, left first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        const auto lines = add_three::Lines(c.dir);
        EXPECT_EQ(lines[0][0], c.firstLineFront);
        EXPECT_EQ(lines[0][4], c.firstLineBack);
        EXPECT_EQ(lines[4][0], c.lastLineFront);
        // Five lines of five cells give 25 distinct indices only if no cell is repeated, so each
        // cell is covered exactly once.
        std::set<int> cells;
        for (const auto& line : lines) {
            for (Cell cell : line) cells.insert(add_three::IndexOf(cell));
        }
        EXPECT_EQ(cells.size(), 25u);
    }
}

TEST(AddThreeMove, EachDirectionMovesTilesToItsSide) {
    // One tile of 3 and one of 6 in the middle of the board.
    Numbers board{};
    // The first index is the column from the left and the second the row from the top, so the 3
    // sits in the centre and the 6 one column to its left and one row higher.
    board[2][2] = 3;
    board[1][1] = 6;
    struct Case {
        MoveDir dir;
        Cell three, six;
    };
    const Case cases[] = {
        {MoveDir::Up, {2, 0}, {1, 0}},
        {MoveDir::Down, {2, 4}, {1, 4}},
        {MoveDir::Left, {4, 2}, {4, 1}},   // swipe right
        {MoveDir::Right, {0, 2}, {0, 1}},  // swipe left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        const add_three::Slid slid = add_three::SlideBoard(board, c.dir, false);
        Numbers expected{};
        expected[c.three.i][c.three.j] = 3;
        expected[c.six.i][c.six.j] = 6;
        EXPECT_EQ(slid.board, expected);
        // The two tiles share no row or column, so they cannot meet, and each gives one slide of
        // its own.
        EXPECT_EQ(slid.steps.size(), 2u);
    }
}

TEST(AddThreeMove, SwipeRightOnAPairOfThreesScoresSixAtTheRightEdge) {
    const Numbers board = RowBoard(1, {3, 3, 0, 0, 0});
    ScriptedDraw d({0, 67});  // first empty cell, then a 3 as the next number
    // The 2 is the number announced earlier, which this swipe places. The number drawn here is
    // announced for the following swipe and does not appear on the board yet.
    const add_three::Move move = add_three::ResolveMove(board, MoveDir::Left, 2, false, d.draw());
    EXPECT_TRUE(move.moved);
    EXPECT_EQ(move.afterSlides, RowBoard(1, {0, 0, 0, 0, 6}));
    ASSERT_EQ(move.steps.size(), 1u);
    const add_three::Step& s = move.steps[0];
    EXPECT_TRUE(s.merge);
    // The front is column 4 here, so of the two 3s the one in column 1 counts as first and the one
    // in column 0 as second.
    EXPECT_EQ(s.first, (Cell{1, 1}));  // nearer the front (the right)
    EXPECT_EQ(s.second, (Cell{0, 1}));
    EXPECT_EQ(s.target, (Cell{4, 1}));
    EXPECT_TRUE(s.firstMoves);
    EXPECT_EQ(s.result, 6);
    EXPECT_EQ(s.points, 6);
    EXPECT_EQ(move.points, 6);
    EXPECT_EQ(move.scoreList, std::vector<int>{6});
    EXPECT_EQ(move.bestMerge, 6);
    ASSERT_TRUE(move.newTile);
    EXPECT_EQ(*move.newTile, (Cell{0, 0}));
    EXPECT_EQ(move.newNumber, 2);
    EXPECT_EQ(move.board[0][0], 2);
    EXPECT_EQ(move.nextNumber, 3);
    EXPECT_FALSE(move.over);
    EXPECT_EQ(d.asked.front(), std::make_pair(0, 24));  // 24 empty cells after the merge
}

TEST(AddThreeMove, AMergeAtTheTargetMovesOnlyTheSecondTile) {
    // The 1 already stands on the front cell where the 3 will appear, so firstMoves is false and
    // only the 2 has a way to go.
    const Numbers board = RowBoard(0, {1, 0, 2, 0, 0});
    const add_three::Slid slid = add_three::SlideBoard(board, MoveDir::Right, false);
    ASSERT_EQ(slid.steps.size(), 1u);
    EXPECT_FALSE(slid.steps[0].firstMoves);
    EXPECT_EQ(slid.steps[0].target, (Cell{0, 0}));
    EXPECT_EQ(slid.steps[0].second, (Cell{2, 0}));
    EXPECT_EQ(slid.steps[0].points, 0);  // 1 + 2 scores nothing
    EXPECT_TRUE(slid.scoreList.empty());
    EXPECT_EQ(slid.board, RowBoard(0, {3, 0, 0, 0, 0}));
}

// Covers a swipe without effect: the board comes back unchanged, the next number is 0 instead of a
// new announcement, and the random source is left alone, so the caller has to keep the number it
// was showing.
TEST(AddThreeMove, ASwipeThatMovesNothingAddsNoTileAndDrawsNothing) {
    const Numbers board = add_three_test::CornerBlock();
    ScriptedDraw d({});
    for (MoveDir dir : {MoveDir::Up, MoveDir::Right}) {
        const add_three::Move move = add_three::ResolveMove(board, dir, 3, false, d.draw());
        EXPECT_FALSE(move.moved);
        EXPECT_TRUE(move.steps.empty());
        EXPECT_FALSE(move.newTile);
        EXPECT_EQ(move.board, board);
        EXPECT_EQ(move.points, 0);
        EXPECT_EQ(move.nextNumber, 0);
    }
    EXPECT_TRUE(d.asked.empty());
    // The order matters as well as the content, because a random pick uses its draw as an index
    // into the legal moves.
    EXPECT_EQ(add_three::LegalMoves(board), (std::vector<MoveDir>{MoveDir::Down, MoveDir::Left}));
}

TEST(AddThreeMove, CrazyTimeDoublesEveryScoringMerge) {
    const Numbers board = FromRows({{
        {6, 6, 0, 0, 0},
        {3, 3, 1, 2, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    }});
    struct Case {
        bool crazy;
        std::vector<int> scoreList;
        int points;
    };
    // Swipe left: row 1 (3 + 3, then 1 + 2) comes before row 0 (6 + 6).
    const Case cases[] = {{false, {6, 12}, 18}, {true, {12, 24}, 36}};
    // The 1 + 2 merge adds no entry to the score list, so two entries remain for three merges.
    // Crazy Time doubles each entry: 6 and 12 become 12 and 24, and the total goes from 18 to 36.
    for (const Case& c : cases) {
        const add_three::Slid slid = add_three::SlideBoard(board, MoveDir::Right, c.crazy);
        EXPECT_EQ(slid.scoreList, c.scoreList);
        EXPECT_EQ(slid.points, c.points);
    }
    ScriptedDraw d({0, 99});
    const add_three::Move move = add_three::ResolveMove(board, MoveDir::Right, 1, true, d.draw());
    // The best merge is measured in points after doubling, so 6 + 6 counts as 24 although the tile
    // itself becomes 12.
    EXPECT_EQ(move.bestMerge, 24);
}

TEST(AddThreeMove, HugeNumbersNeitherOverflowNorMergePastTheRange) {
    const int big = 805306368;  // 3 × 2^28: its double still fits an int
    const Numbers pairs = RowBoard(0, {big, big, big, big, 0});
    const add_three::Slid slid = add_three::SlideBoard(pairs, MoveDir::Right, true);
    // Each pair makes 1610612736, which still fits, but its doubled points of 3221225472 do not.
    // Each entry is therefore capped at kMaxInt, and so is the sum of the two.
    EXPECT_EQ(slid.scoreList, (std::vector<int>{add_three::kMaxInt, add_three::kMaxInt}));
    EXPECT_EQ(slid.points, add_three::kMaxInt);
    const Numbers top = RowBoard(0, {2 * big, 2 * big, 0, 0, 0});
    // Two equal tiles of 1610612736 would sum to 3221225472, beyond an int, so they count as not
    // fitting. They can still slide, as the next swipe shows.
    EXPECT_FALSE(add_three::Moves(top, MoveDir::Right));
    EXPECT_EQ(add_three::SlideBoard(top, MoveDir::Left, false).board,
              RowBoard(0, {0, 0, 0, 2 * big, 2 * big}));
}

TEST(AddThreeMove, StepsRunInLineOrderAndEachTargetOnce) {
    // Swipe left (`Right`): rows from the bottom up, column 0 at the front.
    const Numbers board = FromRows({{
        {0, 3, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {2, 0, 1, 0, 6},
    }});
    const add_three::Slid slid = add_three::SlideBoard(board, MoveDir::Right, false);
    // The bottom row gives a merge and a slide and the top row one slide. The three empty rows
    // between them give no steps.
    ASSERT_EQ(slid.steps.size(), 3u);
    EXPECT_EQ(slid.steps[0].target, (Cell{0, 4}));  // 2 + 1 on the bottom row
    EXPECT_TRUE(slid.steps[0].merge);
    EXPECT_EQ(slid.steps[1].target, (Cell{1, 4}));  // the 6 slides up behind it
    EXPECT_EQ(slid.steps[1].first, (Cell{4, 4}));
    EXPECT_EQ(slid.steps[2].target, (Cell{0, 0}));  // the top row comes last
    EXPECT_EQ(slid.board, FromRows({{
                              {3, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0},
                              {3, 6, 0, 0, 0},
                          }}));
}

TEST(AddThreeMove, TheNextNumberCountsTheNewTile) {
    // Five 1s slide into column 0; the new tile, a 2, lands on [1][0].
    Numbers board{};
    for (int j = 0; j < 5; ++j) board[1][j] = 1;
    // Without the new 2 the gap of 5 would give a 2 without a draw; with it
    // the gap is 4, so r = 10 is drawn and favours the 1.
    ScriptedDraw d({0, 0, 10});
    const add_three::Move move = add_three::ResolveMove(board, MoveDir::Right, 2, false, d.draw());
    ASSERT_TRUE(move.newTile);
    EXPECT_EQ(*move.newTile, (Cell{1, 0}));
    EXPECT_EQ(move.board[1][0], 2);
    EXPECT_EQ(move.nextNumber, 1);
    // All three scripted draws must be taken. If the next number were chosen before the new tile
    // was placed, the gap would be 5 - 0 and draws would be left over.
    EXPECT_TRUE(d.used_up());
}

// Column 4 reads 0 1 6 1 6 from the top and becomes 1 6 1 6 0. That is four slides without a
// merge, and the bottom corner is the only empty cell.
TEST(AddThreeMove, AFillingSwipeCanEndTheGame) {
    // Swiping up closes the gap at the top of column 4; the new tile fills
    // the bottom corner and nothing fits any more.
    const Numbers board = FromRows({{
        {1, 3, 1, 3, 0},
        {6, 12, 6, 12, 1},
        {1, 3, 1, 3, 6},
        {6, 12, 6, 12, 1},
        {2, 24, 2, 24, 6},
    }});
    ScriptedDraw d({0, 67});
    const add_three::Move move = add_three::ResolveMove(board, MoveDir::Up, 48, false, d.draw());
    ASSERT_TRUE(move.moved);
    EXPECT_EQ(move.steps.size(), 4u);
    ASSERT_TRUE(move.newTile);
    EXPECT_EQ(*move.newTile, (Cell{4, 4}));
    EXPECT_EQ(d.asked.front(), std::make_pair(0, 1));
    // The incoming 48 lies beside a 24 and under a 6 and fits neither, so the board is full with
    // no pair left. The check for the end has to look at the board after the new tile.
    EXPECT_TRUE(move.over);
    EXPECT_TRUE(add_three::LegalMoves(move.board).empty());
    // The same swipe with a 6 coming in leaves 6 under 6: not over.
    ScriptedDraw again({0, 67});
    EXPECT_FALSE(add_three::ResolveMove(board, MoveDir::Up, 6, false, again.draw()).over);
}

}  // namespace
