// Plus One's computations: groups, layering and move targets, the cascade
// scan's gathering cell, the falling plan, scoring, health, praise, pictures
// and the no-repeat fresh board.
#include "modes/plus_one/plus_one_rules.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using namespace plus_one;

// A board from rows as they are seen (top row first), stored [column][row].
Numbers FromRows(const std::array<std::array<int, 5>, 5>& rows) {
    Numbers b{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) b[i][j] = rows[j][i];
    return b;
}

// A board without any equal neighbours, to draw groups on.
Numbers Calm() {
    return FromRows(
        {{{1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}}});
}

TEST(PlusOneGroups, NeighboursComeLeftAboveBelowRight) {
    EXPECT_EQ(FourNeighbors({0, 0}), (std::vector<Cell>{{0, 1}, {1, 0}}));
    EXPECT_EQ(FourNeighbors({2, 2}), (std::vector<Cell>{{1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    EXPECT_EQ(FourNeighbors({4, 4}), (std::vector<Cell>{{3, 4}, {4, 3}}));
}

TEST(PlusOneGroups, TappedThreeJoinsAChainOfFours) {
    Numbers b = Calm();
    b[0][0] = 3, b[0][1] = 4, b[0][2] = 4;
    EXPECT_EQ(FindGroup(b, {0, 0}).size(), 1u);
    b[0][0] += 1;  // the tap
    const auto group = FindGroup(b, {0, 0});
    EXPECT_EQ(group, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(MergePoints(static_cast<int>(group.size()), 4, false), 12);
    EXPECT_EQ(MergePoints(static_cast<int>(group.size()), 4, true), 24);
}

TEST(PlusOneGroups, DepthFirstOrderFollowsTheNeighbourOrder) {
    Numbers b = Calm();
    // A plus shape of 7s around [2, 2]: left arm first, then up, down, right.
    for (Cell c : {Cell{2, 2}, Cell{1, 2}, Cell{2, 1}, Cell{2, 3}, Cell{3, 2}}) b[c.i][c.j] = 7;
    EXPECT_EQ(FindGroup(b, {2, 2}), (std::vector<Cell>{{2, 2}, {1, 2}, {2, 1}, {2, 3}, {3, 2}}));
    // Started from an arm, the search runs through the centre to the others.
    EXPECT_EQ(FindGroup(b, {1, 2}), (std::vector<Cell>{{1, 2}, {2, 2}, {2, 1}, {2, 3}, {3, 2}}));
}

TEST(PlusOneMerge, LShapeLayersAndWavesFromTheFarEnd) {
    Numbers b = Calm();
    for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{0, 2}, Cell{1, 2}, Cell{2, 2}}) b[c.i][c.j] = 6;
    const auto group = FindGroup(b, {0, 0});
    ASSERT_EQ(group.size(), 5u);
    const auto steps = LayerSteps(group);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(LayerCount(steps), 5);
    EXPECT_EQ(MoveTargets(group, steps), (std::vector<int>{-1, 0, 1, 2, 3}));
    // The far end starts first (after one wave); the tile next to the
    // gathering cell starts last and arrives after L waves.
    EXPECT_FLOAT_EQ(MoveDelay(5, 4), 0.1f);
    EXPECT_FLOAT_EQ(MoveDelay(5, 1) + kWave, 0.5f);
    EXPECT_EQ(MergePoints(5, 6, false), 30);
}

TEST(PlusOneMerge, TwoCloserNeighboursGoToTheOneFoundFirst) {
    Numbers b = Calm();
    // A 2 × 2 square: [1, 1] is two steps away and has two closer neighbours.
    for (Cell c : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}}) b[c.i][c.j] = 9;
    const auto group = FindGroup(b, {0, 0});
    EXPECT_EQ(group, (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    const auto steps = LayerSteps(group);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 1}));
    // [1, 1] goes to [0, 1], found before [1, 0] in the search.
    EXPECT_EQ(MoveTargets(group, steps), (std::vector<int>{-1, 0, 1, 0}));
}

TEST(PlusOneCascade, GathersOnTheLeftmostThenTopmostTile) {
    Numbers b = Calm();
    EXPECT_FALSE(FindFirstGroup(b).has_value());
    // Two groups: one in column 3, one reaching from [2, 4] up to [1, 3].
    for (Cell c : {Cell{3, 0}, Cell{3, 1}, Cell{4, 1}}) b[c.i][c.j] = 8;
    for (Cell c : {Cell{2, 4}, Cell{1, 4}, Cell{1, 3}}) b[c.i][c.j] = 5;
    const auto group = FindFirstGroup(b);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->front(), (Cell{1, 3}));
    EXPECT_EQ(group->size(), 3u);
    // A pair is not a group.
    b[1][4] = 1;
    EXPECT_EQ(FindFirstGroup(b)->front(), (Cell{3, 0}));
}

TEST(PlusOneFall, ColumnsCloseDownwardsAndEmptyCellsEndOnTop) {
    Visible v{};
    for (auto& col : v) col.fill(true);
    v[0][2] = v[0][4] = false;  // two gaps in the first column
    v[3][4] = false;            // one at the bottom of the fourth
    const auto moves = PlanFall(v);
    ASSERT_EQ(moves.size(), 7u);
    EXPECT_EQ(moves[0].from, (Cell{0, 3}));
    EXPECT_EQ(moves[0].to, (Cell{0, 4}));
    EXPECT_EQ(moves[1].from, (Cell{0, 1}));
    EXPECT_EQ(moves[1].to, (Cell{0, 3}));
    EXPECT_EQ(moves[2].from, (Cell{0, 0}));
    EXPECT_EQ(moves[2].to, (Cell{0, 2}));
    EXPECT_EQ(moves[3].from, (Cell{3, 3}));
    EXPECT_EQ(moves[6].from, (Cell{3, 0}));
    EXPECT_EQ(moves[6].to, (Cell{3, 1}));
    EXPECT_EQ(HiddenCells(v), (std::vector<Cell>{{0, 0}, {0, 1}, {3, 0}}));
}

TEST(PlusOneScore, HealthPraiseSoundsAndPictures) {
    struct HealthCase {
        int before, miss, cascade;
    };
    for (auto c :
         {HealthCase{5, 4, 5}, HealthCase{1, 0, 2}, HealthCase{0, 0, 1}, HealthCase{4, 3, 5}}) {
        EXPECT_EQ(HealthAfterMiss(c.before), c.miss) << c.before;
        EXPECT_EQ(HealthAfterCascade(c.before), c.cascade) << c.before;
    }
    struct PraiseCase {
        int combo;
        Praise praise;
        const char* sound;
    };
    for (auto c :
         {PraiseCase{0, Praise::None, ""}, PraiseCase{2, Praise::None, ""},
          PraiseCase{3, Praise::Good, "Audio/good"}, PraiseCase{4, Praise::Good, "Audio/good"},
          PraiseCase{5, Praise::Cool, "Audio/nice"}, PraiseCase{6, Praise::Cool, "Audio/nice"},
          PraiseCase{7, Praise::Wonderful, "Audio/excellent"},
          PraiseCase{9, Praise::Wonderful, "Audio/excellent"}}) {
        EXPECT_EQ(PraiseForCombo(c.combo), c.praise) << c.combo;
        EXPECT_STREQ(PraiseSound(c.praise), c.sound) << c.combo;
    }
    EXPECT_STREQ(PraiseBanner(Praise::Cool), "Sprites/English/cool");
    EXPECT_EQ(ComboClipIndex(1), 1);
    EXPECT_EQ(ComboClipIndex(8), 8);
    EXPECT_EQ(ComboClipIndex(9), 8);
    struct PictureCase {
        int num, picture, sprite;
    };
    for (auto c : {PictureCase{1, 1, 1}, PictureCase{10, 10, 0}, PictureCase{11, 1, 1},
                   PictureCase{20, 10, 0}, PictureCase{37, 7, 7}}) {
        EXPECT_EQ(PictureOf(c.num), c.picture) << c.num;
        EXPECT_EQ(SpriteNumberOf(c.num), c.sprite) << c.num;
    }
}

TEST(PlusOneFreshBoard, NoEqualNeighboursAndNumbersOneToFive) {
    std::mt19937 gen(7);
    const Draw draw = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b - 1)(gen);
    };
    for (int round = 0; round < 300; ++round) {
        const Numbers b = FreshBoard(draw);
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                ASSERT_GE(b[i][j], 1);
                ASSERT_LE(b[i][j], 5);
                if (i + 1 < 5) {
                    ASSERT_NE(b[i][j], b[i + 1][j]);
                }
                if (j + 1 < 5) {
                    ASSERT_NE(b[i][j], b[i][j + 1]);
                }
            }
        }
        ASSERT_FALSE(FindFirstGroup(b).has_value());
    }
}

TEST(PlusOneFreshBoard, DrawsExcludeTheKnownNeighboursOnly) {
    std::mt19937 gen(11);
    const Draw draw = [&](int a, int b) {
        return std::uniform_int_distribution<int>(a, b - 1)(gen);
    };
    struct Case {
        int left, above;
        std::set<int> allowed;
    };
    for (const auto& c : {Case{3, 3, {1, 2, 4, 5}}, Case{1, 5, {2, 3, 4}}}) {
        std::set<int> seen;
        for (int k = 0; k < 400; ++k) seen.insert(GetDifferentTwoNumber(c.left, c.above, draw));
        EXPECT_EQ(seen, c.allowed);
    }
    std::set<int> seen;
    for (int k = 0; k < 400; ++k) seen.insert(GetDifferentOneNumber(2, draw));
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4, 5}));
    // The first column depends on the cell above only.
    Numbers b{};
    b[0][0] = 4;
    for (int k = 0; k < 100; ++k) EXPECT_NE(AvoidRepeat(b, 0, 1, draw), 4);
}

}  // namespace
