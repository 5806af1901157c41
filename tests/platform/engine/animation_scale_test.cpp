// The animation scale speeds up or slows down tweens and delayed calls
// together, and leaves the game's clock (deltaTime, time) and unscaled
// tweens alone.
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace {

using engine::Component;
using engine::Engine;

constexpr float kFrame = 1.0f / 60.0f;

// Frames until fn() holds, at most limit.
template <typename Fn>
int FramesUntil(Engine& e, Fn fn, int limit = 600) {
    int n = 0;
    while (!fn() && n < limit) {
        e.Step(kFrame);
        ++n;
    }
    return n;
}

TEST(AnimationScale, TweensAndDelayedCallsKeepInStep) {
    struct Case {
        float scale;
        int frames;  // for one second of animation
    };
    const Case cases[] = {{0.5f, 120}, {1.0f, 60}, {1.5f, 40}, {2.0f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Engine e;
        e.time().animationScale = c.scale;
        auto& object = e.CreateObject("O");
        auto& component = object.AddComponent<Component>();
        bool called = false, moved = false;
        component.Invoke("Go", 1.0f, [&] { called = true; });
        engine::MoveXTo(object, 5.0f, 1.0f).OnComplete([&] { moved = true; });
        const int callFrames = FramesUntil(e, [&] { return called; });
        EXPECT_NEAR(callFrames, c.frames, 1);
        EXPECT_TRUE(moved);
        // The game's clock runs at its own pace.
        EXPECT_NEAR(e.time().time, callFrames * kFrame, 1e-4);
        EXPECT_NEAR(e.time().deltaTime, kFrame, 1e-6);
        EXPECT_NEAR(e.time().animationDeltaTime, kFrame * c.scale, 1e-6);
    }
}

TEST(AnimationScale, TimeScaleZeroStillHaltsEverything) {
    Engine e;
    e.time().animationScale = 2.0f;
    e.time().timeScale = 0.0f;
    auto& component = e.CreateObject("O").AddComponent<Component>();
    bool called = false;
    component.Invoke("Go", 0.1f, [&] { called = true; });
    EXPECT_EQ(FramesUntil(
                  e, [&] { return called; }, 120),
              120);
    EXPECT_FALSE(called);
}

}  // namespace
