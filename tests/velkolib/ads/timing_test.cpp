// The small clock in its two forms.
#include "velkolib/ads/timing.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Timing, CountdownHoldsAtTheEndAndFiresOnEveryLaterUpdate) {
    VelkoLib::Timing t(0.7f);
    int saved = 0, up = 0;
    t.AddSaveTiming([&] { ++saved; });
    t.AddTimingHandler([&] { ++up; });
    t.UpdateTiming(0.5f);  // stopped: nothing
    EXPECT_EQ(t.CurrTime(), 0.0f);
    t.BeginTiming();
    t.UpdateTiming(0.5f);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(up, 0);
    t.UpdateTiming(0.5f);
    EXPECT_EQ(t.CurrTime(), 0.7f);
    EXPECT_EQ(saved, 3);  // once for the step, once at the end value
    EXPECT_EQ(up, 1);
    t.UpdateTiming(0.1f);
    EXPECT_EQ(up, 2);
    t.StopTiming();
    t.UpdateTiming(0.1f);
    EXPECT_EQ(up, 2);
    EXPECT_TRUE(t.IfTimingPause());
}

TEST(Timing, FrameCountingIgnoresTheFrameTime) {
    VelkoLib::Timing t;
    t.RestartTiming();
    for (int i = 0; i < 30; ++i) t.TickTiming(1.0f / 30.0f);  // 30 frames at 30 fps
    EXPECT_NEAR(t.CurrTime(), 0.5f, 1e-4f);
    t.ResetTiming();
    EXPECT_EQ(t.CurrTime(), 0.0f);
    EXPECT_TRUE(t.IfTimingPause());
}

}  // namespace
