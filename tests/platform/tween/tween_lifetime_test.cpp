// Tweens and delayed calls against the engine's object lifetimes: a target
// destroyed mid-tween, a scene unloaded while a delayed tween, a sequence
// callback and a delayed call are pending, and time scale 0.
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
}

TEST(TweenLifetime, DestroyedTargetEndsItsTweensAndSequences) {
    Engine e;
    GameObject& o = e.CreateObject("Tile");
    int completes = 0, calls = 0;
    engine::Tween move = engine::MoveTo(o, Vec3{4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    engine::Sequence s =
        engine::NewSequence(o).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    Frames(e, 15);
    const float x = o.position().x;
    EXPECT_GT(x, 0.0f);
    e.Destroy(o);  // its tweens stop at once, its memory goes at the end of the frame
    Frames(e, 90);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.tweens().ActiveCount(), 0);
}

TEST(TweenLifetime, SceneUnloadedWhileCallsAndTweensArePending) {
    Engine e;
    int built = 0;
    e.scenes().Register("Play", [&](Engine& eng) {
        ++built;
        eng.CreateObject("Board");
    });
    e.scenes().Register("End", [](Engine&) {});
    e.scenes().LoadScene("Play");
    Frames(e, 1);
    GameObject* board = e.Find("Board");
    ASSERT_NE(board, nullptr);
    auto& logic = board->AddComponent<engine::Component>();
    int fired = 0;
    logic.Invoke("Save", 0.5f, [&] { ++fired; });
    engine::ScaleTo(*board, 2.0f, 0.5f).SetDelay(0.5f).OnStart([&] { ++fired; });
    engine::NewSequence(*board).AppendInterval(0.5f).AppendCallback([&] { ++fired; });
    Frames(e, 10);
    e.scenes().LoadScene("End");
    Frames(e, 60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(e.pendingCalls(), 0u);
    EXPECT_EQ(e.tweens().ActiveCount(), 0);
    EXPECT_EQ(built, 1);
}

TEST(TweenLifetime, TimeScaleZeroHaltsScaledTweensButNotUnscaledOnes) {
    Engine e;
    GameObject& scaled = e.CreateObject("Scaled");
    GameObject& unscaled = e.CreateObject("Unscaled");
    engine::MoveXTo(scaled, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
    engine::MoveXTo(unscaled, 1.0f, 0.5f).SetEase(engine::Ease::Linear).SetUpdate(true);
    e.time().timeScale = 0.0f;
    Frames(e, 15);
    EXPECT_FLOAT_EQ(scaled.position().x, 0.0f);
    EXPECT_NEAR(unscaled.position().x, 0.5f, 1e-3f);
    e.time().timeScale = 1.0f;
    Frames(e, 30);
    EXPECT_FLOAT_EQ(scaled.position().x, 1.0f);
    EXPECT_FLOAT_EQ(unscaled.position().x, 1.0f);
}

// A component whose Update starts a tween and, on its completion, destroys
// the tween's own target while another tween of that target still runs.
struct Chain : engine::Component {
    explicit Chain(int& completes) : completes(completes) {}
    int& completes;  // outlives the component
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        engine::ScaleTo(gameObject(), 3.0f, 2.0f);
        engine::MoveXTo(gameObject(), 2.0f, 0.25f).OnComplete([this] {
            ++completes;
            engine().Destroy(gameObject());
        });
    }
};

TEST(TweenLifetime, CompletionThatDestroysItsTarget) {
    Engine e;
    int completes = 0;
    e.CreateObject("Chain").AddComponent<Chain>(completes);
    Frames(e, 20);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(e.Find("Chain"), nullptr);
    EXPECT_EQ(e.tweens().ActiveCount(), 0);
    Frames(e, 200);  // the scale tween never touches the freed object
}

}  // namespace
