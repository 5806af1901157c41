// Swipe recognition: thresholds, diagonals, one swipe per touch, and keys.
#include "modes/add_three/add_three_swipe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using add_three::MoveDir;
using add_three::SwipeKey;

TEST(AddThreeSwipe, DirectionOfADrag) {
    struct Case {
        float dx, dy;
        std::optional<MoveDir> dir;
    };
    const Case cases[] = {
        {31, 0, MoveDir::Left},    // to the right: tiles move right, named Left
        {-31, 0, MoveDir::Right},  // to the left
        {0, 31, MoveDir::Up},      // y grows upwards on the screen
        {0, -31, MoveDir::Down},
        {30, 0, std::nullopt},  // exactly 30 px is no swipe
        {0, -30, std::nullopt},
        {30.5f, 0, MoveDir::Left},
        {40, 40, std::nullopt},  // exact diagonal
        {-50, 50, std::nullopt},
        {50, 49, MoveDir::Left},  // the longer axis wins
        {-20, -45, MoveDir::Down},
        {0, 0, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), 100, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(add_three::SwipeDir(c.dx, c.dy), c.dir) << c.dx << ", " << c.dy;
    }
}

TEST(AddThreeSwipe, ATouchGivesAtMostOneSwipe) {
    add_three::SwipeTracker t;
    EXPECT_FALSE(t.Drag(500, 500));  // no press yet
    t.Press(100, 200);
    EXPECT_TRUE(t.waiting());
    EXPECT_FALSE(t.Drag(120, 210));            // 20 px: not yet
    EXPECT_EQ(t.Drag(100, 240), MoveDir::Up);  // 40 px up
    EXPECT_FALSE(t.waiting());
    EXPECT_FALSE(t.Drag(300, 240));  // the same touch swiping on
    EXPECT_FALSE(t.Drag(100, 0));
    t.Press(300, 300);  // a new touch measures from its own start
    EXPECT_FALSE(t.Drag(270, 300));
    EXPECT_EQ(t.Drag(269, 300), MoveDir::Right);
}

TEST(AddThreeSwipe, CancelDropsTheTouch) {
    add_three::SwipeTracker t;
    t.Press(0, 0);
    t.Cancel();
    EXPECT_FALSE(t.waiting());
    EXPECT_FALSE(t.Drag(100, 0));
}

TEST(AddThreeSwipe, KeysSwipeTheWayTheyPoint) {
    const std::pair<SwipeKey, MoveDir> cases[] = {
        {SwipeKey::Up, MoveDir::Up},      {SwipeKey::W, MoveDir::Up},
        {SwipeKey::Down, MoveDir::Down},  {SwipeKey::S, MoveDir::Down},
        {SwipeKey::Right, MoveDir::Left}, {SwipeKey::D, MoveDir::Left},
        {SwipeKey::Left, MoveDir::Right}, {SwipeKey::A, MoveDir::Right},
    };
    for (auto [key, dir] : cases) {
        EXPECT_EQ(add_three::KeyDir(key), dir) << static_cast<int>(key);
    }
}

}  // namespace
