/*
 * Checks the arithmetic beneath the tweens on plain numbers, with no manager and no frames. Locate
 * turns a local time into a loop index, a progress within that loop and a finished flag; Progress
 * turns such a point into an eased factor for a loop type. PropertyTrack applies a factor between
 * a start read by Capture and the end worked out there, so Capture has to come before ValueAt.
 */
#include "platform/tween/tween_timing.hpp"

#include <gtest/gtest.h>

#include "platform/tween/property_track.hpp"

namespace engine {
namespace {

TEST(TweenTiming, LocateFindsLoopAndProgress) {
    struct Case {
        double local;
        double duration;
        int loops;
        std::int64_t loop;
        double t;
        bool finished;
    };
    // A finished point is the last loop at t = 1, not the start of a loop beyond it: two loops of
    // 0.5 at time 1.0 give loop 1, t 1.
    const Case cases[] = {
        {0.5, 1.0, 1, 0, 0.5, false},
        {-1.0, 1.0, 1, 0, 0.0, false},
        {1.0, 1.0, 1, 0, 1.0, true},
        {0.999995, 1.0, 1, 0, 1.0, true},  // float drift just short of the end still ends
        {7.0, 1.0, 1, 0, 1.0, true},       // past the end stays at the end
        {1.5, 1.0, 3, 1, 0.5, false},
        {1.0000001, 1.0, 2, 1, 0.0, false},
        {0.9999995, 1.0, 2, 1, 0.0, false},  // drift just short of a boundary starts the next loop
        {2.999999, 1.0, 3, 2, 1.0, true},
        {1.0, 0.5, 2, 1, 1.0, true},
        {5.25, 1.0, kEndlessLoops, 5, 0.25, false},
        {3.0, 0.0, kEndlessLoops, 0, 1.0, true},  // nothing loops in zero time
        {0.0, 0.0, 3, 2, 1.0, true},
        {1.0, 1.0, 0, 0, 1.0, true},  // a count below 1 plays once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "local " << c.local << " duration " << c.duration
                                        << " loops " << c.loops);
        const LoopPoint p = Locate(c.local, c.duration, c.loops);
        EXPECT_EQ(p.loop, c.loop);
        EXPECT_NEAR(p.t, c.t, 1e-6);
        EXPECT_EQ(p.finished, c.finished);
    }
}

TEST(TweenTiming, ProgressFollowsLoopType) {
    struct Case {
        LoopType type;
        LoopPoint point;
        float expected;
    };
    // Yoyo runs odd loops backwards, so 0.25 into loop 1 gives 0.75; incremental adds the loop
    // index, 2 + 0.5 = 2.5. The InQuad check further down gives 0.75 squared, 0.5625, where
    // flipped values would give 1 - 0.0625 = 0.9375.
    const Case cases[] = {
        {LoopType::Restart, {2, 0.25, false}, 0.25f},
        {LoopType::Yoyo, {0, 0.25, false}, 0.25f},
        {LoopType::Yoyo, {1, 0.25, false}, 0.75f},
        {LoopType::Yoyo, {1, 1.0, true}, 0.0f},
        {LoopType::Incremental, {2, 0.5, false}, 2.5f},
        {LoopType::Incremental, {2, 1.0, true}, 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Progress(Ease::Linear, c.type, c.point), c.expected)
            << static_cast<int>(c.type) << " loop " << c.point.loop;
    }
    // A backwards leg mirrors the curve in time rather than flipping its values.
    EXPECT_FLOAT_EQ(Progress(Ease::InQuad, LoopType::Yoyo, {1, 0.25, false}), 0.5625f);
}

TEST(PropertyTrack, CapturesStartAndResolvesRelativeEnd) {
    float value = 2.0f;
    PropertyTrack<float> track{[&value] { return value; }, [&value](const float& v) { value = v; },
                               3.0f};
    track.Capture(true);
    EXPECT_FLOAT_EQ(track.from, 2.0f);
    // The start of 2 plus the relative 3.
    EXPECT_FLOAT_EQ(track.to, 5.0f);
    EXPECT_FLOAT_EQ(track.ValueAt(0.5f), 3.5f);
    track.Capture(false);
    // The second capture works from the untouched target of 3, not from the 5 resolved before.
    EXPECT_FLOAT_EQ(track.to, 3.0f);
}

TEST(PropertyTrack, EndsExactlyOnItsEndValue) {
    // from + (to - from) * 1 is not always `to` in float arithmetic.
    const float ends[] = {0.7f, 0.3f, 1e-3f, 123.456f, -9.81f};
    for (const float end : ends) {
        PropertyTrack<Vec3> track{[] { return Vec3{0.1f, 0.2f, 0.3f}; }, [](const Vec3&) {},
                                  Vec3{end, end * 3.0f, end / 7.0f}};
        track.Capture(false);
        // Compared exactly on purpose, since a tolerance would hide the rounding this test is
        // about.
        EXPECT_EQ(track.ValueAt(1.0f), track.target);
        EXPECT_EQ(track.ValueAt(0.0f), (Vec3{0.1f, 0.2f, 0.3f}));
    }
}

TEST(PropertyTrack, InterpolatesColoursPerChannel) {
    const Color mid = Interpolate(Color{0, 0, 0, 0}, Color{1, 0.5f, 0.25f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.25f);
    EXPECT_FLOAT_EQ(mid.b, 0.125f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

}  // namespace
}  // namespace engine
