// The two tip animations: fading out once shown, rising and hiding.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/frame/poptip_alfa.hpp"
#include "velkolib/frame/poptip_move.hpp"

namespace {

// Steps an engine at 60 frames a second and compares the tips' opacity and height with a sine
// ease-in curve. Each tip gets its component while hidden, so showing it is what starts the
// animation. Hiding it must restore the starting state, so that the same object can be shown
// again.
constexpr float kFrame = 1.0f / 60.0f;

// Rounding matters because a product such as 0.6 * 60 may fall just below a whole number, and
// truncating it would lose a frame.
void Seconds(engine::Engine& e, float s) {
    for (int i = 0, n = static_cast<int>(std::lround(s * 60.0f)); i < n; ++i) e.Step(kFrame);
}

// Sine ease-in at progress t.
float InSine(float t) { return 1.0f - std::cos(t * 3.14159265f / 2.0f); }

TEST(PoptipAlfa, FadesOutOnceShownAndIsOpaqueAgainWhenHidden) {
    engine::Engine e;
    engine::GameObject& tip = e.CreateObject("Tip");
    tip.SetActive(false);
    auto& text = tip.AddComponent<engine::Text>("+3", 40);
    tip.AddComponent<VelkoLib::PoptipAlfa>();
    tip.SetActive(true);
    Seconds(e, 0.5f);
    // Halfway through the one-second fade the curve is at 0.293, so the opacity is about 0.707.
    EXPECT_NEAR(text.color.a, 1.0f - InSine(0.5f), 0.03f);
    Seconds(e, 0.6f);
    EXPECT_FLOAT_EQ(text.color.a, 0.0f);
    tip.SetActive(false);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
    tip.SetActive(true);  // shown again: a new fade from opaque
    Seconds(e, 0.5f);
    EXPECT_NEAR(text.color.a, 1.0f - InSine(0.5f), 0.03f);
}

TEST(PoptipMove, RisesThreeUnitsThenHidesAtItsPlace) {
    engine::Engine e;
    engine::GameObject& tip = e.CreateObject("Tip");
    tip.SetActive(false);
    tip.SetPosition({1.0f, 2.0f, 0.0f});
    tip.AddComponent<VelkoLib::PoptipMove>();
    tip.SetActive(true);
    Seconds(e, 1.0f);
    // One second is half of the two-second rise: 2 + 3 * 0.293 gives a height of about 2.88.
    EXPECT_NEAR(tip.position().y, 2.0f + 3.0f * InSine(0.5f), 0.05f);
    EXPECT_FLOAT_EQ(tip.position().x, 1.0f);
    Seconds(e, 1.1f);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_FLOAT_EQ(tip.position().y, 2.0f);
}

TEST(PoptipMove, HiddenHalfwayItWaitsAtItsPlaceForTheNextShow) {
    engine::Engine e;
    engine::GameObject& tip = e.CreateObject("Tip");
    tip.SetActive(false);
    tip.SetPosition({0.0f, -1.0f, 0.0f});
    tip.AddComponent<VelkoLib::PoptipMove>();
    tip.SetActive(true);
    // Three quarters of the rise are done here, so the tip is hidden well above its place.
    Seconds(e, 1.5f);
    tip.SetActive(false);
    EXPECT_FLOAT_EQ(tip.position().y, -1.0f);
    tip.SetActive(true);
    Seconds(e, 2.1f);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_FLOAT_EQ(tip.position().y, -1.0f);  // not 3 units higher each time
}

}  // namespace
