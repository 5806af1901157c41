// Merge Seven's board computations: neighbours, groups, layers and slides,
// board queries, points, praise, the closing waves and the mode's Crazy Time
// values.
#include "modes/merge_seven/merge_seven_rules.hpp"

#include <gtest/gtest.h>

#include "core/global_manager.hpp"
#include "tests/game/merge_seven/merge_seven_fixture.hpp"

namespace {

using namespace merge_seven;
using merge_seven_test::FromRows;

// Checks the mode's board rules as plain functions, with literal boards and expected results and
// no engine running. Cells are {column, row} counted from the top left, so the list for [2, 2]
// starts with [1, 2] on its left. That neighbour order carries through the later tests: FindGroup
// visits cells by it, LayerSteps gives one step per group cell in the same order, and PlanSlides
// turns both lists into slides. A change of neighbour order therefore also shows up in the
// expected groups and slides.
TEST(MergeSevenBoard, NeighboursComeLeftAboveBelowRight) {
    struct Case {
        Cell cell;
        std::vector<Cell> neighbours;
    };
    const Case cases[] = {
        {{0, 0}, {{0, 1}, {1, 0}}},
        {{4, 0}, {{3, 0}, {4, 1}}},
        {{2, 0}, {{1, 0}, {2, 1}, {3, 0}}},
        {{0, 3}, {{0, 2}, {0, 4}, {1, 3}}},
        {{2, 2}, {{1, 2}, {2, 1}, {2, 3}, {3, 2}}},
        {{4, 4}, {{3, 4}, {4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.i << "," << c.cell.j);
        EXPECT_EQ(FourNeighbors(c.cell), c.neighbours);
    }
}

TEST(MergeSevenBoard, QueriesReadWhatTheBoardShows) {
    struct Case {
        const char* name;
        Numbers board;
        bool over;
        int max;
        int tiles;
        int sum;
        bool valid;
    };
    Numbers full{};
    for (auto& column : full) column.fill(2);
    Numbers one{};
    one[3][4] = 5;
    Numbers bad = one;
    bad[0][0] = 9;   // not a tile number: reads as empty
    bad[1][1] = -3;  // likewise
    // An empty board has no largest number and reports -1, not 0. The last board holds 9 and -3
    // yet still counts one tile with a sum of 5; only IsValidBoard tells it apart from the board
    // with the lone 5.
    const Case cases[] = {
        {"empty", Numbers{}, false, -1, 0, 0, true},
        {"one tile", one, false, 5, 1, 5, true},
        {"full of twos", full, true, 2, 25, 50, true},
        {"numbers out of range", bad, false, 5, 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOver(c.board), c.over);
        EXPECT_EQ(GetMaxNumber(c.board), c.max);
        EXPECT_EQ(TileCount(c.board), c.tiles);
        EXPECT_EQ(GameOverSum(c.board), c.sum);
        EXPECT_EQ(IsValidBoard(c.board), c.valid);
    }
}

TEST(MergeSevenGroups, DepthFirstInNeighbourOrderFromTheRoot) {
    // A plus of 3s around [2, 2] and a lone 3 touching only a corner.
    const Numbers b = FromRows(
        {{{0, 0, 0, 0, 0}, {0, 0, 3, 0, 3}, {0, 3, 3, 3, 0}, {0, 0, 3, 0, 0}, {0, 0, 0, 0, 0}}});
    EXPECT_EQ(FindGroup(b, {2, 2}), (std::vector<Cell>{{2, 2}, {1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    // From the tip of an arm the walk reaches the centre first and then the other arms, so the
    // same five cells come back in another order. The root passed in stays the first entry.
    EXPECT_EQ(FindGroup(b, {1, 2}), (std::vector<Cell>{{1, 2}, {2, 2}, {2, 1}, {2, 3}, {3, 2}}));
    EXPECT_EQ(FindGroup(b, {4, 1}), (std::vector<Cell>{{4, 1}}));
    // An empty cell is a group of itself: empty cells never join.
    EXPECT_EQ(FindGroup(b, {0, 0}), (std::vector<Cell>{{0, 0}}));
}

TEST(MergeSevenGroups, FirstGroupWalksColumnsThenRows) {
    // Two groups: 2s in column 3, 5s in column 1 lower down; column 1 comes first.
    const Numbers b = FromRows(
        {{{0, 0, 0, 2, 0}, {0, 0, 0, 2, 0}, {0, 0, 0, 2, 0}, {0, 5, 5, 0, 0}, {0, 5, 0, 0, 0}}});
    // A scan row by row would meet the 2 at [3, 0] first. Going down column 1 finds [1, 3], and
    // its group continues below to [1, 4] before right to [2, 3].
    EXPECT_EQ(FindFirstGroup(b), (std::vector<Cell>{{1, 3}, {1, 4}, {2, 3}}));
    EXPECT_TRUE(FindFirstGroup(merge_seven_test::Calm()).empty());
}

TEST(MergeSevenMerge, LineOfFiveSlidesOneCellPerLayerFromTheFarEnd) {
    Numbers b{};
    for (int i = 0; i < 5; ++i) b[i][2] = 3;
    const auto group = FindGroup(b, {0, 2});
    const auto steps = LayerSteps(group);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(LayerCount(steps), 5);
    // A slide lists from, to, the number shown and its order, which is the layer count less the
    // cell's step. Step 1 gives 5 - 1 = 4 and step 4 gives 1, so the farthest cell has the
    // shortest delay although it is last in the list.
    EXPECT_EQ(PlanSlides(group, steps, 3), (std::vector<Slide>{{{1, 2}, {0, 2}, 3, 4},
                                                               {{2, 2}, {1, 2}, 3, 3},
                                                               {{3, 2}, {2, 2}, 3, 2},
                                                               {{4, 2}, {3, 2}, 3, 1}}));
    EXPECT_FLOAT_EQ(PlanSlides(group, steps, 3).back().Delay(), 0.15f);
    EXPECT_FLOAT_EQ(ArrivalTime(5), 0.75f);
}

TEST(MergeSevenMerge, CellWithTwoCloserNeighboursSendsABlankSecondCopy) {
    Numbers b{};
    b[0][0] = b[0][1] = b[1][0] = b[1][1] = 4;
    const auto group = FindGroup(b, {0, 0});
    // The walk goes down, right and then up. The steps and slides below are compared in this
    // order, so a different group has to stop the test here.
    ASSERT_EQ(group, (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    const auto steps = LayerSteps(group);
    // [1, 0] is found last but touches the root, so its step is 1: steps are shortest distances,
    // not the depth of the walk.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 1}));
    // [1, 1] slides towards both closer cells; only the first copy shows the 4.
    EXPECT_EQ(PlanSlides(group, steps, 4), (std::vector<Slide>{{{0, 1}, {0, 0}, 4, 2},
                                                               {{1, 1}, {0, 1}, 4, 1},
                                                               {{1, 1}, {1, 0}, 0, 1},
                                                               {{1, 0}, {0, 0}, 4, 2}}));
}

TEST(MergeSevenMerge, PointsAndCrazyTimeRound) {
    struct Case {
        int n, a;
        bool crazy;
        int points;
    };
    // Merging n tiles of number a gives n × a, doubled in Crazy Time: 4 × 2 × 2 = 16.
    for (const Case& c : {Case{3, 1, false, 3}, Case{3, 1, true, 6}, Case{5, 3, false, 15},
                          Case{3, 6, false, 18}, Case{4, 2, true, 16}}) {
        EXPECT_EQ(MergePoints(c.n, c.a, c.crazy), c.points) << c.n << " x " << c.a;
    }
    // Three sevens clearing 12: 21 + 12; in Crazy Time the merge part counts
    // four times and the cleared numbers twice.
    EXPECT_EQ(BlastPoints(MergePoints(3, 7, false), 12, false), 33);
    EXPECT_EQ(BlastPoints(MergePoints(3, 7, true), 12, true), 2 * (42 + 12));
    EXPECT_EQ(RoundStep(18), 18);
    EXPECT_EQ(RoundStep(25), 25);
    // 18 and 25 pass unchanged, while the 108 points of the Crazy Time blast above are cut to 25.
    EXPECT_EQ(RoundStep(108), 25);
}

TEST(MergeSevenMerge, CrazyTimeValuesMatchTheSharedTable) {
    using Mode = GlobalManager::Mode;
    // The mode's constants and the table shared by the modes have to agree, so a change to one
    // needs the same change to the other.
    EXPECT_EQ(GlobalManager::CrazyTimeRoundBase(Mode::MergeSeven), kCrazyRoundBase);
    EXPECT_EQ(GlobalManager::CrazyTimeStepValueLimit(Mode::MergeSeven), kCrazyStepCap);
}

TEST(MergeSevenPraise, BannerAndSoundByCascadeLength) {
    struct Case {
        int merges;
        Praise praise;
        const char* banner;
        const char* sound;
    };
    // Four merges already give the highest praise, and 9 shows that longer cascades keep it.
    // Banner and sound names differ from Cool upwards, so neither can be derived from the other.
    const Case cases[] = {
        {0, Praise::None, "", ""},
        {1, Praise::None, "", ""},
        {2, Praise::Good, "Sprites/English/good", "Audio/good"},
        {3, Praise::Cool, "Sprites/English/cool", "Audio/nice"},
        {4, Praise::Wonderful, "Sprites/English/wonderful", "Audio/excellent"},
        {9, Praise::Wonderful, "Sprites/English/wonderful", "Audio/excellent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.merges);
        EXPECT_EQ(PraiseForCascade(c.merges), c.praise);
        EXPECT_EQ(PraiseBanner(c.praise), c.banner);
        EXPECT_EQ(PraiseSound(c.praise), c.sound);
    }
    EXPECT_EQ(PraiseBanner(Praise::Clear), "Sprites/English/clear");
    EXPECT_EQ(PraiseSound(Praise::Clear), "Audio/Clear");
    // Clip indices start at 2, so a count of 3 gives 3 + 2 = 5.
    EXPECT_EQ(MergeClip(0), 2);
    EXPECT_EQ(MergeClip(3), 5);
}

TEST(MergeSevenClosing, OneWavePerDistinctNumberSmallestFirst) {
    Numbers b{};
    b[0][0] = 5, b[0][1] = 2, b[3][3] = 3, b[4][4] = 2;
    // The numbers present are 2, 3 and 5, and their waves start at 0, 0.5 and 1.0 s; the absent 4
    // leaves no gap. The list itself stays in board order, column by column, not in order of
    // start.
    EXPECT_EQ(ClosingWaves(b),
              (std::vector<ClosingTile>{
                  {{0, 0}, 5, 1.0f}, {{0, 1}, 2, 0.0f}, {{3, 3}, 3, 0.5f}, {{4, 4}, 2, 0.0f}}));
    // The last text lands 0.7 s after its wave starts; the end screen 0.5 s later.
    EXPECT_FLOAT_EQ(ClosingEndTime(ClosingWaves(b)), 1.0f + 0.7f + 0.5f);
    EXPECT_TRUE(ClosingWaves(Numbers{}).empty());
}

TEST(MergeSevenBoard, SpriteNumberCopiesLeaveSevensAtZero) {
    EXPECT_EQ(SpriteNumberOf(0), 0);
    EXPECT_EQ(SpriteNumberOf(6), 6);
    // A seven and an empty cell share sprite number 0, so only the tile's own number can tell them
    // apart.
    EXPECT_EQ(SpriteNumberOf(7), 0);
}

}  // namespace
