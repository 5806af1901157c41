// Delayed and repeating calls: game time (so time scale 0 halts them), order,
// cancellation, and calls that schedule or cancel from inside a call.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
}

TEST(Scheduler, DelayedCallRunsAfterItsDelayInGameTime) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    int calls = 0;
    c.Invoke("Go", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(c.IsInvoking("Go"));
    Frames(e, 29);
    EXPECT_EQ(calls, 0);
    Frames(e, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.IsInvoking("Go"));
}

TEST(Scheduler, TimeScaleZeroHaltsDelayedCalls) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    int calls = 0;
    c.Invoke("Go", 0.1f, [&] { ++calls; });
    e.time().timeScale = 0.0f;
    Frames(e, 120);
    EXPECT_EQ(calls, 0);
    e.time().timeScale = 1.0f;
    Frames(e, 7);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, RepeatingCallKeepsItsRateUntilCancelled) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    std::vector<long> frames;
    c.InvokeRepeating("Tick", 1.0f, 1.0f, [&] { frames.push_back(e.time().frameCount); });
    Frames(e, 60 * 3 + 2);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[1] - frames[0], 60, 1);
    EXPECT_NEAR(frames[2] - frames[1], 60, 1);
    c.CancelInvoke("Tick");
    Frames(e, 120);
    EXPECT_EQ(frames.size(), 3u);
}

TEST(Scheduler, CallsMayScheduleAndCancelFromInside) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    std::vector<int> order;
    c.Invoke("A", 0.0f, [&] {
        order.push_back(1);
        c.CancelInvoke("B");
        c.Invoke("C", 0.0f, [&] { order.push_back(3); });  // runs next frame, not now
    });
    c.Invoke("B", 0.0f, [&] { order.push_back(2); });
    e.Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1}));
    e.Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Scheduler, DestroyedOwnerNeverGetsItsCall) {
    Engine e;
    bool called = false;
    e.scenes().Register("Next", [](Engine&) {});
    auto& c = e.CreateObject("O").AddComponent<Component>();
    c.Invoke("Late", 0.2f, [&] { called = true; });
    e.scenes().LoadScene("Next");  // the scene and its pending call go
    Frames(e, 60);
    EXPECT_FALSE(called);
    EXPECT_EQ(e.pendingCalls(), 0u);

    auto& d = e.CreateObject("D").AddComponent<Component>();
    d.Invoke("Late", 0.0f, [&] { called = true; });
    e.Destroy(d.gameObject());
    Frames(e, 5);
    EXPECT_FALSE(called);
}

TEST(Scheduler, CallsOfEqualDueTimeRunInScheduleOrder) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    std::vector<int> order;
    c.Invoke("x", 0.1f, [&] { order.push_back(1); });
    c.Invoke("y", 0.05f, [&] { order.push_back(0); });
    c.Invoke("z", 0.1f, [&] { order.push_back(2); });
    Frames(e, 10);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
