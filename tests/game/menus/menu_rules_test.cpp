// The menu's plain rules: arrow stepping at both ends of the row, score font
// size boundaries, the new-best badge and the rating prompt's condition.
#include "menus/menu_rules.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using menus::Arrows;
using menus::ChooseMode;

TEST(ChooseMode, StepsWithinTheRowAndUpdatesTheArrows) {
    struct Case {
        bool left;
        int from;
        Arrows before;
        int to;
        Arrows after;
    };
    const std::vector<Case> cases = {
        // Left from Match Two reaches Plus One: left goes off, right untouched.
        {true, 2, {true, true}, 1, {false, true}},
        // Left from 2N re-enables right.
        {true, 6, {true, false}, 5, {true, true}},
        // Right from Make Ten reaches 2N: right goes off.
        {false, 5, {true, true}, 6, {true, false}},
        // Right from Plus One re-enables left.
        {false, 1, {false, true}, 2, {true, true}},
        {false, 3, {true, true}, 4, {true, true}},
    };
    for (const Case& c : cases) {
        auto step = ChooseMode(c.left, c.from, c.before);
        ASSERT_TRUE(step) << c.from;
        EXPECT_EQ(step->mode, c.to) << c.from;
        EXPECT_EQ(step->arrows, c.after) << c.from << (c.left ? " left" : " right");
    }
}

TEST(ChooseMode, DoesNothingAtTheEndsOrOutsideTheModes) {
    const std::vector<std::tuple<bool, int>> cases = {
        {true, 1}, {false, 6}, {true, 7}, {false, 7}, {true, 0}, {false, 0}, {true, -3},
    };
    for (auto [left, mode] : cases) {
        EXPECT_FALSE(ChooseMode(left, mode, Arrows{})) << mode << (left ? " left" : " right");
    }
}

TEST(Arrows, StoredAndFreshModes) {
    EXPECT_EQ(menus::ArrowsForStoredMode(1, {true, true}), (Arrows{false, true}));
    EXPECT_EQ(menus::ArrowsForStoredMode(6, {true, true}), (Arrows{true, false}));
    // A middle mode keeps whatever the arrows were.
    EXPECT_EQ(menus::ArrowsForStoredMode(3, {false, true}), (Arrows{false, true}));
    EXPECT_EQ(menus::ArrowsForMode(1), (Arrows{false, true}));
    EXPECT_EQ(menus::ArrowsForMode(6), (Arrows{true, false}));
    EXPECT_EQ(menus::ArrowsForMode(2), (Arrows{true, true}));
}

TEST(ScoreFontSize, Boundaries) {
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {0, 100},          {99'999, 100},     {100'000, 95},       {999'999, 95},
        {1'000'000, 85},   {9'999'999, 85},   {10'000'000, 78},    {99'999'999, 78},
        {100'000'000, 73}, {999'999'999, 73}, {1'000'000'000, 63}, {-5, 100},
    };
    for (auto [score, size] : cases) EXPECT_EQ(menus::ScoreFontSize(score), size) << score;
}

TEST(NewBadge, OnlyWhenTheScoreIsTheBest) {
    EXPECT_TRUE(menus::ShowNewBadge(1200, 1200));
    EXPECT_FALSE(menus::ShowNewBadge(1199, 1200));
}

TEST(RatingPrompt, AfterMoreThanFourGamesUntilAgreed) {
    EXPECT_FALSE(menus::ShouldAskForRating(false, 0, false));
    EXPECT_FALSE(menus::ShouldAskForRating(true, 4, false));
    EXPECT_TRUE(menus::ShouldAskForRating(true, 5, false));
    EXPECT_FALSE(menus::ShouldAskForRating(true, 50, true));
}

}  // namespace
