// A Match Two move as a value: doubling and points, the column closing with
// the announced number on top, the next announcement, the game-over test, the
// scissors cut, praise and what the tiles add at game end.
#include "modes/match_two/match_two_move.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/match_two/match_two_fixture.hpp"

namespace {

using namespace match_two;
using namespace match_two_test;

// A merge scores the doubled number times a factor that is 2 in Crazy Time, so two 8s give 16
// points or 32. The last case would reach 2^31, one more than an int holds, and expects the
// largest int instead of a wrapped negative value.
TEST(MatchTwoMerge, PointsAreTheNewNumberDoubledInCrazyTime) {
    const struct {
        int number;
        bool crazy;
        int merged, factor, points;
    } cases[] = {
        {8, false, 16, 1, 16},
        {8, true, 16, 2, 32},
        {1, false, 2, 1, 2},
        {1 << 29, true, 1 << 30, 2, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        Numbers b = Calm();
        b[1][1] = b[2][2] = c.number;
        // The 4 is the announced number that refills the column, and the lambda answers the low
        // end of the range so that the next number is predictable.
        const auto move =
            ResolveMerge(b, {{1, 1}, {2, 2}}, 4, c.crazy, [](int a, int) { return a; });
        ASSERT_TRUE(move) << c.number;
        EXPECT_EQ(move->merged, c.merged) << c.number;
        EXPECT_EQ(move->factor, c.factor) << c.number;
        EXPECT_EQ(move->points, c.points) << c.number;
        // The pressed tile is in column 1 and the target in column 2, so the doubled tile sits in
        // the same cell before and after column 1 closes.
        EXPECT_EQ(move->afterMerge[2][2], c.merged) << c.number;
        EXPECT_EQ(move->fill.after[2][2], c.merged) << c.number;
    }
}

// The first tile leaves row 3 of column 2, so the three tiles above it drop one row, the announced
// number enters at row 0 and row 4 stays put. The cases differ in the target, which may itself
// stand in the closing column.
TEST(MatchTwoMerge, TheFirstTilesColumnCloses) {
    // Column contents top to bottom before and after, with the announced 32.
    struct Case {
        const char* name;
        Cell first, target;
        // Listed from the gap upwards, each tile moving into the cell the one before it left; the
        // comparison checks this order too.
        std::vector<Fall> falls;
        std::array<int, 5> firstColumn;  // top to bottom, after the move
    };
    const Numbers b = [] {
        Numbers n = Distinct();
        n[2][3] = 1 << 26;  // pairs with each of these in turn
        return n;
    }();
    const int pair = 1 << 26;
    // With the target above, [2, 2] is doubled to 1 << 27 first and the doubled tile then falls to
    // row 3. With the target below the gap, the doubled tile keeps row 4.
    const Case cases[] = {
        {"diagonal, from the middle",
         {2, 3},
         {1, 2},
         {{{2, 2}, {2, 3}}, {{2, 1}, {2, 2}}, {{2, 0}, {2, 1}}},
         {32, b[2][0], b[2][1], b[2][2], b[2][4]}},
        {"target above in the same column",
         {2, 3},
         {2, 2},
         {{{2, 2}, {2, 3}}, {{2, 1}, {2, 2}}, {{2, 0}, {2, 1}}},
         {32, b[2][0], b[2][1], 2 * pair, b[2][4]}},
        {"target below in the same column",
         {2, 3},
         {2, 4},
         {{{2, 2}, {2, 3}}, {{2, 1}, {2, 2}}, {{2, 0}, {2, 1}}},
         {32, b[2][0], b[2][1], b[2][2], 2 * pair}},
    };
    for (const Case& c : cases) {
        Numbers board = b;
        board[c.target.i][c.target.j] = pair;
        const auto move =
            ResolveMerge(board, {c.first, c.target}, 32, false, [](int a, int) { return a; });
        // Ends the test if the merge was refused, because the checks below read through the
        // optional result.
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(move->fill.column, 2) << c.name;
        EXPECT_EQ(move->fill.falls, c.falls) << c.name;
        EXPECT_EQ(move->fill.newNumber, 32) << c.name;
        EXPECT_EQ(move->fill.after[2], c.firstColumn) << c.name;
        // The other columns stay as they were, but for the doubled target.
        for (int i : {0, 1, 3, 4}) {
            for (int j = 0; j < 5; ++j) {
                // Matches just once, at [1, 2] in the diagonal case; the other two targets lie in
                // column 2, which this loop leaves out.
                const int expected = Cell{i, j} == c.target ? 2 * pair : board[i][j];
                EXPECT_EQ(move->fill.after[i][j], expected) << c.name << " " << i << "," << j;
            }
        }
    }
}

// Nothing stands above row 0, so no tile falls and the announced 8 takes the vacated cell itself.
// Comparing whole boards also shows that no cell besides these two changed.
TEST(MatchTwoMerge, TopRowMergeOnlyDropsTheNewTile) {
    Numbers b = Distinct();
    b[3][0] = b[4][1] = 1 << 26;
    const auto move = ResolveMerge(b, {{3, 0}, {4, 1}}, 8, false, [](int a, int) { return a; });
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->fill.falls.empty());
    Numbers expected = b;
    expected[3][0] = 8;
    expected[4][1] = 1 << 27;
    EXPECT_EQ(move->fill.after, expected);
}

// The longest possible close: the gap is at row 4, so the four remaining tiles of column 0 drop
// one row each and the announced 2 lands on top.
TEST(MatchTwoMerge, BottomRowMergeMovesTheWholeColumn) {
    Numbers b = Distinct();
    b[0][4] = b[1][3] = 1 << 26;
    const auto move = ResolveMerge(b, {{0, 4}, {1, 3}}, 2, false, [](int a, int) { return a; });
    ASSERT_TRUE(move);
    EXPECT_EQ(move->fill.falls,
              (std::vector<Fall>{
                  {{0, 3}, {0, 4}}, {{0, 2}, {0, 3}}, {{0, 1}, {0, 2}}, {{0, 0}, {0, 1}}}));
    EXPECT_EQ(move->fill.after[0], (std::array<int, 5>{2, b[0][0], b[0][1], b[0][2], b[0][3]}));
}

// Each refusal breaks one condition: the 64s at [1, 1] and [3, 3] are equal but two cells apart,
// [2, 1] is adjacent but holds 32, and a tile dropped on itself equals itself but is not its own
// neighbour.
TEST(MatchTwoMerge, OnlyEqualNeighboursMerge) {
    Numbers b = Calm();
    b[1][1] = b[3][3] = 64;
    b[2][1] = 32;
    ScriptedDraw draw;
    EXPECT_FALSE(ResolveMerge(b, {{1, 1}, {3, 3}}, 4, false, draw.AsDraw()));
    EXPECT_FALSE(ResolveMerge(b, {{1, 1}, {2, 1}}, 4, false, draw.AsDraw()));
    EXPECT_FALSE(ResolveMerge(b, {{1, 1}, {1, 1}}, 4, false, draw.AsDraw()));
    EXPECT_TRUE(draw.ranges.empty());  // a refused move draws nothing
}

// The range follows the largest number after the doubling. The pair of 128s shows it: the board
// before the merge would still give {0, 100}, while the resulting 256 gives {0, 5}.
TEST(MatchTwoMerge, NextNumberIsDrawnFromTheBoardWithTheDoubledTile) {
    const struct {
        int pair;
        std::pair<int, int> range;
    } cases[] = {{64, {0, 100}}, {128, {0, 5}}, {512, {0, 7}}};
    for (const auto& c : cases) {
        Numbers b = Calm();
        b[1][1] = b[2][2] = c.pair;
        ScriptedDraw draw{{2}};
        const auto move = ResolveMerge(b, {{1, 1}, {2, 2}}, 16, false, draw.AsDraw());
        ASSERT_TRUE(move);
        EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{c.range})) << c.pair;
        // The scripted answer 2 means different things in the two regimes: out of 100 it falls in
        // the lowest fifth and gives 1, in the small ranges it is an exponent and gives 1 << 2 =
        // 4.
        EXPECT_EQ(move->fill.nextNumber, c.range.second == 100 ? 1 : 4) << c.pair;
    }
}

TEST(MatchTwoMerge, GameOverIsDecidedWhenTheNewTileLands) {
    // Only one pair on the board; whether play goes on depends on the number
    // the new tile brings next to [3, 0] and [3, 1].
    Numbers b = Distinct();
    b[4][0] = b[4][1] = 1 << 25;
    const struct {
        int announced;
        bool over;
    } cases[] = {{1 << 28, true}, {b[3][0], false}, {b[3][1], false}, {b[2][0], true}};
    // The merge takes away the one pair, so the announced tile at [4, 0] has to supply the next.
    // Its neighbours in column 3 keep the game going; b[2][0] has an equal too, but two columns
    // away, so the game still ends.
    for (const auto& c : cases) {
        const auto move =
            ResolveMerge(b, {{4, 0}, {4, 1}}, c.announced, false, [](int a, int) { return a; });
        ASSERT_TRUE(move);
        EXPECT_EQ(move->over, c.over) << c.announced;
        EXPECT_EQ(move->over, IsOver(move->fill.after));
    }
}

// The number of falls equals the row of the cut: none for row 0, two for row 2, four for row 4.
// Rows down to the cut then hold what stood one row higher, and rows below it are untouched.
TEST(MatchTwoCut, TheTileGoesAndItsColumnCloses) {
    const Numbers b = Distinct();
    const struct {
        Cell cut;
        std::size_t falls;
    } cases[] = {{{0, 0}, 0}, {{2, 2}, 2}, {{4, 4}, 4}};
    for (const auto& c : cases) {
        const auto move = ResolveCut(b, c.cut, 1 << 27, [](int a, int) { return a; });
        ASSERT_TRUE(move);
        EXPECT_EQ(move->removed, b[c.cut.i][c.cut.j]);
        EXPECT_EQ(move->fill.falls.size(), c.falls);
        EXPECT_EQ(move->fill.after[c.cut.i][0], 1 << 27);
        for (int j = 1; j <= c.cut.j; ++j)
            EXPECT_EQ(move->fill.after[c.cut.i][j], b[c.cut.i][j - 1]);
        for (int j = c.cut.j + 1; j < 5; ++j)
            EXPECT_EQ(move->fill.after[c.cut.i][j], b[c.cut.i][j]);
        // The remaining numbers all differ and 1 << 27 matches none of them, so no cut here leaves
        // a move.
        EXPECT_TRUE(move->over);
    }
    // A cell off the board gives an empty result, for a column past the end as for a negative row.
    EXPECT_FALSE(ResolveCut(b, {5, 0}, 1, [](int a, int) { return a; }));
    EXPECT_FALSE(ResolveCut(b, {0, -1}, 1, [](int a, int) { return a; }));
}

TEST(MatchTwoCut, TheCutTileStillCountsForTheNextNumber) {
    // The cut tile's cell keeps its number until the column has closed.
    Numbers b = Calm();
    // This one number decides the range. With 1024 counted the draw is {0, 7}; had it been taken
    // away before the draw, the rest of the calm board would give {0, 100}.
    b[0][4] = 1024;
    ScriptedDraw draw;
    ASSERT_TRUE(ResolveCut(b, {0, 4}, 1, draw.AsDraw()));
    EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 7}}));
}

// The levels begin at exactly 512, 1024 and 2048 points, so each limit is tested together with the
// value just below it. The asset names don't always repeat the level: Cool plays "Audio/nice" and
// Wonderful "Audio/excellent".
TEST(MatchTwoPraise, ByTheMergesPoints) {
    const struct {
        int points;
        Praise praise;
        const char* sound;
        const char* banner;
    } cases[] = {
        {2, Praise::None, "", ""},
        {511, Praise::None, "", ""},
        {512, Praise::Good, "Audio/good", "Sprites/English/good"},
        {1023, Praise::Good, "Audio/good", "Sprites/English/good"},
        {1024, Praise::Cool, "Audio/nice", "Sprites/English/cool"},
        {2047, Praise::Cool, "Audio/nice", "Sprites/English/cool"},
        {2048, Praise::Wonderful, "Audio/excellent", "Sprites/English/wonderful"},
        {1 << 20, Praise::Wonderful, "Audio/excellent", "Sprites/English/wonderful"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PraiseForPoints(c.points), c.praise) << c.points;
        // Compares the characters, not the pointers; no praise means an empty string, and a null
        // pointer would fail here.
        EXPECT_STREQ(PraiseSound(c.praise), c.sound) << c.points;
        EXPECT_STREQ(PraiseBanner(c.praise), c.banner) << c.points;
    }
    // A merge of two 256s is praised outside Crazy Time and more in it.
    Numbers b = Calm();
    b[1][1] = b[2][2] = 256;
    const Draw low = [](int a, int) { return a; };
    // Praise goes by the points after the factor: 512 earns Good, and the same merge doubled to
    // 1024 earns Cool.
    EXPECT_EQ(ResolveMerge(b, {{1, 1}, {2, 2}}, 1, false, low)->praise, Praise::Good);
    EXPECT_EQ(ResolveMerge(b, {{1, 1}, {2, 2}}, 1, true, low)->praise, Praise::Cool);
}

// Equal numbers share a wave wherever they stand: here the 2s go in wave 0, the 8s in wave 1 and
// the 32s in wave 2. The points are the plain sum of the board, 5 * 52 = 260.
TEST(MatchTwoClosing, TilesGoOffInWavesAndAddTheirNumbers) {
    Numbers b{};
    for (auto& column : b) column = {2, 8, 2, 32, 8};
    const Closing closing = ClosingAnimation(b);
    EXPECT_EQ(closing.waves, 3);
    EXPECT_EQ(closing.points, 5 * (2 + 8 + 2 + 32 + 8));
    ASSERT_EQ(closing.tiles.size(), 25u);
    EXPECT_EQ(closing.tiles[0].cell, (Cell{0, 0}));
    // Tiles are listed column by column, so index 5 is the top of the second column.
    EXPECT_EQ(closing.tiles[5].cell, (Cell{1, 0}));
    const std::array<int, 5> waveOfRow{0, 1, 0, 2, 1};
    for (const ClosingTile& t : closing.tiles) {
        EXPECT_EQ(t.number, b[t.cell.i][t.cell.j]);
        EXPECT_EQ(t.wave, waveOfRow[t.cell.j]);
    }
    // Last wave at 1.0 s, its texts land 0.7 s later, the end screen 0.5 s after.
    EXPECT_FLOAT_EQ(closing.endScene, 2.2f);
    // A sum beyond 32 bits is kept whole.
    Numbers big{};
    for (auto& column : big) column.fill(1 << 30);
    EXPECT_EQ(ClosingAnimation(big).points, 25LL << 30);
    // A board of one number has a single wave that starts at 0 s, which leaves just the 0.7 s and
    // 0.5 s.
    EXPECT_FLOAT_EQ(ClosingAnimation(big).endScene, 1.2f);
}

}  // namespace
