/*
 * Checks the easing function, which maps progress from 0 to 1 onto an eased value, by properties
 * that whole groups of curves share and by a table of single values. Three lists of curves drive
 * the loops: all of them for the endpoints and clamping, the In, Out and InOut triples for
 * symmetry, and the steadily rising ones for order. A curve missing from a list is silently
 * untested there, so the lists have to grow with the enum.
 */
#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Linear plus ten transitions with three forms each, 31 in all. Nothing ties this list to the
// enum, so a new curve must be added by hand.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,      Ease::OutQuint,
    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,
    Ease::OutCirc,    Ease::InOutCirc, Ease::InBack,     Ease::OutBack,      Ease::InOutBack,
    Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// In, Out and InOut of one transition.
struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

// Linear is left out because it has no separate In, Out and InOut forms.
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    for (const Ease ease : kAllEases) {
        // The trace prints the curve's number in the enum, which is how a failure inside the loop
        // is matched to its curve.
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // The formulas themselves must meet the endpoints, not only the clamp
        // (close enough in that the circular curves are steep at their ends).
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        // The distance of 1e-6 suits the steepest ends: a circular curve is already about
        // sqrt(2e-6) = 0.0014 away there, within the 0.01 allowed. At 1e-4 it would be 0.014 and
        // fail.
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Ease, OutOfRangeProgressIsClamped) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // NaN fails every ordered comparison, so it slips through a clamp written as two plain
        // range tests and has to be caught on purpose.
        EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // At 0.25 most InOut curves give half their In curve at 0.5: InOutQuad is 0.25 / 2 = 0.125.
    // Back and Elastic do not follow this, as -0.0997 is not half of -0.0877, so their InOut
    // values cannot be derived from the In rows.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "t = " << c.t;
    }
}

TEST(Ease, InIsOutMirroredAndInOutIsPointSymmetric) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (int i = 0; i <= 100; ++i) {
            const float t = static_cast<float>(i) / 100.0f;
            // Out is In turned by half a circle: for Quad at 0.5, 0.25 = 1 - 0.75. A change to one
            // form alone breaks this.
            EXPECT_NEAR(Evaluate(f.in, t), 1.0f - Evaluate(f.out, 1.0f - t), 1e-5f) << t;
            EXPECT_NEAR(Evaluate(f.inOut, t), 1.0f - Evaluate(f.inOut, 1.0f - t), 1e-5f) << t;
        }
        // Symmetry forces the midpoint to equal one minus itself, so 0.5. The tighter tolerance
        // checks that the two halves of the curve meet there.
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(Ease, CurvesWithoutOvershootNeverGoBack) {
    // Back and Elastic leave the range from 0 to 1, and Bounce falls back between its hits, so
    // these three transitions are not listed.
    constexpr Ease kMonotonic[] = {
        Ease::Linear,  Ease::InSine,     Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
        Ease::OutQuad, Ease::InOutQuad,  Ease::InCubic,  Ease::OutCubic,   Ease::InOutCubic,
        Ease::InQuart, Ease::OutQuart,   Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,
        Ease::InOutQuint, Ease::InExpo,  Ease::OutExpo,  Ease::InOutExpo,  Ease::InCirc,
        Ease::OutCirc, Ease::InOutCirc,
    };
    for (const Ease ease : kMonotonic) {
        SCOPED_TRACE(static_cast<int>(ease));
        float previous = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 1000.0f);
            // Equal neighbours are allowed, as a flat stretch may give the same float twice.
            // ASSERT stops at the first bad step instead of reporting up to a thousand.
            ASSERT_GE(value, previous) << "at step " << i;
            ASSERT_LE(value, 1.0f);
            previous = value;
        }
    }
}

TEST(Ease, BackOvershootsByTenPercent) {
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i <= 10000; ++i) {
        const float t = static_cast<float>(i) / 10000.0f;
        highest = std::max(highest, Evaluate(Ease::OutBack, t));
        lowest = std::min(lowest, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
}

}  // namespace
}  // namespace engine
