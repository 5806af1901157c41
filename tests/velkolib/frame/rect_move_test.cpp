// The carousel's fixed-point mover: set-up, glide, drags and release snaps.
#include "velkolib/frame/rect_move.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using VelkoLib::RectMove;
constexpr int kOne = RectMove::kOne;

// Half of the 1220 px step is 610 px, so a freshly set mover still has a short way to glide.
// XMoveInto closes that gap at once.
TEST(RectMove, SetStartsHalfAStepShortAndIntoSnaps) {
    RectMove m;
    m.XMoveSet(2, 5, 1220, false);
    EXPECT_EQ(m.x_aim, 2 * 1220 * kOne);
    EXPECT_EQ(m.x, 2 * 1220 * kOne - 610 * kOne);
    EXPECT_EQ(m.x_step, 1220);
    EXPECT_EQ(m.x_num_max, 5);
    m.XMoveInto();
    EXPECT_EQ(m.x, m.x_aim);

    m.XMoveSet(9, 3, 100, true);  // the target is at most num_max steps
    EXPECT_EQ(m.x_aim, 300 * kOne);
    EXPECT_TRUE(m.loop);
}

// Each update moves a quarter of the remaining distance with a shift, so the rounding depends on
// direction: a distance of -1 unit still moves, while 3 units move nothing. A glide towards
// smaller x therefore reaches its aim exactly, but one towards larger x can stop up to 3/65536 px
// short.
TEST(RectMove, GlideMovesAQuarterCappedAndRoundsDown) {
    struct Case {
        int distance;  // x_aim - x, 16.16
        int moved;     // change of x, 16.16
    };
    const Case cases[] = {
        {1000 * kOne, 650 * kOne / 4},  // 162.5 px: capped at 650, then a quarter
        {-1000 * kOne, -650 * kOne / 4},
        {-3 * kOne, -3 * kOne / 4},  // -0.75 px
        {400 * kOne, 100 * kOne},
        {-1, -1},  // the shift rounds towards minus infinity
        {3, 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        RectMove m;
        m.x = 5000 * kOne;
        m.x_aim = m.x + c.distance;
        m.XMoveUpdate();
        EXPECT_EQ(m.x - 5000 * kOne, c.moved) << c.distance;
    }
}

// x_v holds only the latest step while x adds them up: after 12 and -30, x is -12 + 30 = 18 px.
TEST(RectMove, DragMovesAgainstTheStepAndRemembersIt) {
    RectMove m;
    m.XMoveMove(12);
    EXPECT_EQ(m.x, -12 * kOne);
    EXPECT_EQ(m.x_v, 12);
    m.XMoveMove(-30);
    EXPECT_EQ(m.x, 18 * kOne);
    EXPECT_EQ(m.x_v, -30);
}

// The aim moves by at most one step per release. x_v runs opposite to x, so 12 lowers the aim and
// -11 raises it. Without a loop the aim stays between 0 and -(5 - 1) * 1220 = -4880 px.
TEST(RectMove, ReleaseSnapsByDistanceOrFlick) {
    struct Case {
        const char* what;
        int offsetPx;  // x - x_aim when released
        int lastStep;  // x_v
        bool loop;
        int aimBeforePx;
        int aimAfterPx;
    };
    // Step 1220: the distance threshold is 1220 / 7 = 174 px.
    const Case cases[] = {
        {"short drag to the left stays", -100, 5, true, -1220, -1220},
        {"short drag, fast flick to the left", -100, 12, true, -1220, -2440},
        {"long drag to the left", -175, 0, true, -1220, -2440},
        {"exactly the threshold stays", -174, 0, true, -1220, -1220},
        {"long drag to the right", 200, 0, true, -1220, 0},
        {"flick to the right", 0, -11, true, -1220, 0},
        {"past the first card snaps back", 300, 0, false, 0, 0},
        {"past the last card snaps back", -300, 0, false, -4 * 1220, -4 * 1220},
        {"a loop goes past the first card", 300, 0, true, 0, 1220},
    };
    for (const Case& c : cases) {
        RectMove m;
        m.XMoveSet(0, 5, 1220, c.loop);
        m.x_aim = c.aimBeforePx * kOne;
        m.x = m.x_aim + c.offsetPx * kOne;
        // Written directly because XMoveMove would also shift x and spoil the chosen offset.
        m.x_v = c.lastStep;
        m.XMoveUp();
        EXPECT_EQ(m.x_aim, c.aimAfterPx * kOne) << c.what;
        EXPECT_EQ(m.x_v, 0) << c.what;
    }
}

TEST(RectMove, LongCarouselsDoNotOverflow) {
    RectMove m;
    m.XMoveSet(0, 40, 1220, false);  // 39 steps of 1220 px is past int in 16.16
    // 39 * 1220 = 47580 px, but an int in 16.16 ends just below 32768 px, so the bound of the last
    // card must not be computed in int. The 500 px offset is over the 174 px threshold and asks
    // for the next card.
    m.x = m.x_aim - 500 * kOne;
    m.x_v = 20;
    m.XMoveUp();
    EXPECT_EQ(m.x_aim, -1220 * kOne);
    // A distance of nearly the whole int range must still be capped at -650 px before the quarter
    // is taken, which leaves -162.5 px.
    m.x_aim = std::numeric_limits<int>::min() + 10;
    m.x = 0;
    m.XMoveUpdate();
    EXPECT_EQ(m.x, -650 * kOne / 4);
}

}  // namespace
