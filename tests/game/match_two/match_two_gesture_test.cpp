// The candidate while the finger wanders: which release merges where, what
// lights up on the way, and that nothing carries over from one gesture to
// the next.
#include "modes/match_two/match_two_gesture.hpp"

#include <gtest/gtest.h>

#include "tests/game/match_two/match_two_fixture.hpp"

namespace {

using namespace match_two;
using namespace match_two_test;
using Path = std::vector<std::optional<Cell>>;

// 64s at [1, 1], [2, 2] (diagonal neighbours), [3, 3] (two cells from
// [1, 1]) and [0, 0]; a 32 at [2, 1]; 1, 2, 4, 8 elsewhere.
Numbers Board() {
    Numbers b = Calm();
    b[0][0] = b[1][1] = b[2][2] = b[3][3] = 64;
    b[2][1] = 32;
    return b;
}

TEST(MatchTwoGesture, WhereAReleaseMerges) {
    const std::optional<Cell> off;  // a point between tiles
    const struct {
        const char* name;
        std::optional<Cell> pressed;
        Path path;
        std::optional<MergeChoice> merge;
    } cases[] = {
        {"tap without drag", Cell{1, 1}, {}, std::nullopt},
        {"drag staying on the pressed tile", Cell{1, 1}, {Cell{1, 1}}, std::nullopt},
        {"diagonal neighbour", Cell{1, 1}, {Cell{2, 2}}, MergeChoice{{1, 1}, {2, 2}}},
        {"neighbour with another number", Cell{1, 1}, {Cell{2, 1}}, std::nullopt},
        {"equal tile two cells away", Cell{1, 1}, {Cell{3, 3}}, std::nullopt},
        {"equal tile two cells away, reached off the tiles",
         Cell{1, 1},
         {off, Cell{3, 3}},
         std::nullopt},
        {"sliding past the candidate",
         Cell{1, 1},
         {Cell{2, 2}, Cell{3, 3}},
         MergeChoice{{1, 1}, {2, 2}}},
        {"sliding past onto another number and off the board",
         Cell{1, 1},
         {Cell{2, 2}, Cell{2, 1}, off},
         MergeChoice{{1, 1}, {2, 2}}},
        {"sliding back cancels", Cell{1, 1}, {Cell{2, 2}, Cell{1, 1}}, std::nullopt},
        {"sliding back, then past again",
         Cell{1, 1},
         {Cell{2, 2}, Cell{1, 1}, Cell{2, 1}},
         std::nullopt},
        {"back and out to the candidate again",
         Cell{1, 1},
         {Cell{2, 2}, Cell{1, 1}, Cell{2, 2}},
         MergeChoice{{1, 1}, {2, 2}}},
        {"the last candidate wins",
         Cell{1, 1},
         {Cell{2, 2}, Cell{0, 0}},
         MergeChoice{{1, 1}, {0, 0}}},
        {"press between tiles", off, {Cell{2, 2}}, std::nullopt},
        {"press off the board", Cell{5, 0}, {Cell{4, 0}}, std::nullopt},
    };
    const Numbers b = Board();
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveGesture(b, c.pressed, c.path), c.merge) << c.name;
    }
}

TEST(MatchTwoGesture, NoCandidateSurvivesIntoTheNextGesture) {
    const Numbers b = Board();
    CandidateTracker tracker;
    // [2, 2] chosen, but the release never arrives (ignored while a panel shows).
    tracker.Press(Cell{1, 1});
    tracker.Drag(b, Cell{2, 2});
    ASSERT_EQ(tracker.candidate(), (Cell{2, 2}));
    // A plain tap on [3, 3], which is [2, 2]'s equal neighbour, merges nothing.
    tracker.Press(Cell{3, 3});
    EXPECT_EQ(tracker.candidate(), std::nullopt);
    EXPECT_EQ(tracker.Release(b), std::nullopt);

    // A release ends the gesture: the next tap starts with nothing either.
    tracker.Press(Cell{1, 1});
    tracker.Drag(b, Cell{2, 2});
    tracker.Drag(b, Cell{2, 1});
    EXPECT_EQ(tracker.Release(b), (MergeChoice{{1, 1}, {2, 2}}));
    EXPECT_EQ(tracker.first(), std::nullopt);
    tracker.Press(Cell{3, 3});
    EXPECT_EQ(tracker.Release(b), std::nullopt);

    // A press between tiles drops the old gesture too.
    tracker.Press(Cell{1, 1});
    tracker.Drag(b, Cell{2, 2});
    tracker.Press(std::nullopt);
    EXPECT_EQ(tracker.first(), std::nullopt);
    EXPECT_EQ(tracker.candidate(), std::nullopt);
    EXPECT_EQ(tracker.Release(b), std::nullopt);
}

TEST(MatchTwoGesture, HighlightsAndSparklesOnTheWay) {
    const Numbers b = Board();
    const Cell first{1, 1}, target{2, 2}, other{0, 0}, plain{2, 1};
    CandidateTracker t;

    GestureStep s = t.Press(first);
    EXPECT_EQ(s.clickEffect, (std::vector<Cell>{first}));
    EXPECT_EQ(t.highlighted(), (std::vector<Cell>{first}));
    EXPECT_EQ(t.sparkles(), (std::vector<Cell>{first}));

    // Onto the target: it lights up, the pressed tile keeps its look but
    // hands its sparkle over; the first target of the gesture clicks once more.
    s = t.Drag(b, target);
    EXPECT_EQ(s.clickEffect, (std::vector<Cell>{target}));
    EXPECT_EQ(s.recycleSparkle, (std::vector<Cell>{first}));
    EXPECT_EQ(s.extraClicks, 1);
    EXPECT_EQ(t.highlighted(), (std::vector<Cell>{first, target}));
    EXPECT_EQ(t.sparkles(), (std::vector<Cell>{target}));

    // Further onto another number: the candidate keeps its look, loses its sparkle.
    s = t.Drag(b, plain);
    EXPECT_EQ(s.recycleSparkle, (std::vector<Cell>{target}));
    EXPECT_TRUE(s.unhighlight.empty());
    EXPECT_EQ(t.highlighted(), (std::vector<Cell>{first, target}));
    EXPECT_TRUE(t.sparkles().empty());
    EXPECT_EQ(t.candidate(), target);

    // Back on the candidate: its sparkle returns, no second extra click.
    s = t.Drag(b, target);
    EXPECT_EQ(s.clickEffect, (std::vector<Cell>{target}));
    EXPECT_EQ(s.extraClicks, 0);

    // Still on it: nothing new.
    s = t.Drag(b, target);
    EXPECT_TRUE(s.clickEffect.empty());
    EXPECT_TRUE(s.unhighlight.empty());

    // Another candidate takes over; the old one goes dark.
    s = t.Drag(b, other);
    EXPECT_EQ(s.unhighlight, (std::vector<Cell>{target}));
    EXPECT_EQ(s.clickEffect, (std::vector<Cell>{other}));
    EXPECT_EQ(t.highlighted(), (std::vector<Cell>{first, other}));

    // Back on the pressed tile: every other highlight goes, the choice is undone.
    s = t.Drag(b, first);
    EXPECT_EQ(s.unhighlight, (std::vector<Cell>{other}));
    EXPECT_EQ(t.highlighted(), (std::vector<Cell>{first}));
    EXPECT_EQ(t.candidate(), std::nullopt);
    EXPECT_EQ(t.drag(), std::nullopt);

    // Out again: the first target of the renewed choice clicks once more.
    EXPECT_EQ(t.Drag(b, target).extraClicks, 1);

    // The release restores every look.
    EXPECT_EQ(t.Release(b), (MergeChoice{first, target}));
    EXPECT_TRUE(t.highlighted().empty());
    EXPECT_TRUE(t.sparkles().empty());
}

TEST(MatchTwoGesture, DragWithoutAPressDoesNothing) {
    const Numbers b = Board();
    CandidateTracker t;
    const GestureStep s = t.Drag(b, Cell{2, 2});
    EXPECT_TRUE(s.clickEffect.empty());
    EXPECT_EQ(t.candidate(), std::nullopt);
    EXPECT_EQ(t.Release(b), std::nullopt);
}

}  // namespace
