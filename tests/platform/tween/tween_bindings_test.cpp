// Tweens of one position axis move that axis alone, in world or local space.
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// A child under an offset parent, so that local and world positions differ and a tween that mixes
// them up misses its target.
class AxisTween : public ::testing::Test {
protected:
    void SetUp() override {
        parent.SetLocalPosition(Vec3{10.0f, 20.0f, 0.0f});
        child.SetLocalPosition(Vec3{1.0f, 2.0f, 3.0f});
    }

    // Runs well past the tweens' end.
    void Finish() {
        // 30 frames of 1/60 s make 0.5 s, more than twice the 0.2 s each tween takes.
        for (int i = 0; i < 30; ++i) e.Step(kFrame);
    }

    // Must stay declared before the two references, since members are initialized in order and
    // both objects are created through it.
    Engine e;
    GameObject& parent = e.CreateObject("P");
    GameObject& child = e.CreateObject("C", &parent);
};

TEST_F(AxisTween, LocalAxesLeaveTheOtherAxesAlone) {
    engine::LocalMoveXTo(child, 5.0f, 0.2f);
    Finish();
    EXPECT_FLOAT_EQ(child.localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(child.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(child.localPosition().z, 3.0f);

    engine::LocalMoveYTo(child, -4.0f, 0.2f);
    Finish();
    EXPECT_FLOAT_EQ(child.localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(child.localPosition().y, -4.0f);
    EXPECT_FLOAT_EQ(child.localPosition().z, 3.0f);
}

TEST_F(AxisTween, WorldAxesAreInWorldSpace) {
    // The child starts at world x 10 + 1 = 11. World 0 therefore means local -10.
    engine::MoveXTo(child, 0.0f, 0.2f);
    Finish();
    EXPECT_FLOAT_EQ(child.position().x, 0.0f);
    EXPECT_FLOAT_EQ(child.position().y, 22.0f);

    engine::MoveYTo(child, 30.0f, 0.2f);
    Finish();
    EXPECT_FLOAT_EQ(child.position().x, 0.0f);
    EXPECT_FLOAT_EQ(child.position().y, 30.0f);
    // World 30 less the parent's 20 leaves a local y of 10.
    EXPECT_FLOAT_EQ(child.localPosition().y, 10.0f);
}

}  // namespace
