// The window loop's pace: full rate while something moves or is due soon,
// asleep until input or the next due moment otherwise, no wake-ups in the
// background, and sleeps made up in clamp-sized steps. Also the engine's
// next due moment that the loop sleeps towards.
#include "platform/desktop/loop_pacing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_manager.hpp"

namespace {

using desktop::PacingState;
using desktop::SecondsToNextWake;

// Feeds hand-made states to SecondsToNextWake and checks the sleep it picks, where infinity stands
// for sleeping until input arrives.
TEST(LoopPacing, WakesAsSoonAsSomethingIsDueAndNeverElseWhenStill) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // One frame above the limit. The case with kStill - 1 sits exactly on the limit and must still
    // run at full rate, so the two cases together pin the comparison as strict.
    constexpr int kStill = desktop::kStillFramesBeforeIdle + 1;
    struct Case {
        const char* name;
        PacingState state;
        double wake;
    };
    // The states are filled by position: in the background or not, frames without a change,
    // seconds until something is due, and seconds the player has been away. For the third, nullopt
    // means that nothing is pending and 0.0 means now, which is why a running tween gives a
    // frame's wait and not a zero sleep.
    const Case cases[] = {
        {"the screen just changed", {false, 0, std::nullopt}, desktop::kFrameSeconds},
        {"not yet still long enough", {false, kStill - 1, std::nullopt}, desktop::kFrameSeconds},
        {"still, nothing due: until input", {false, kStill, std::nullopt}, kNever},
        {"still, a call due soon", {false, kStill, 0.1}, 0.1},
        {"still, a wake-up due much later", {false, kStill, 30.0}, 30.0},
        {"still, but a tween runs", {false, kStill, 0.0}, desktop::kFrameSeconds},
        {"an idle hint moves while the player is away",
         {false, 0, 0.0, desktop::kIdleAnimationAfterSeconds},
         desktop::kIdleFrameSeconds},
        {"a move's animation just after the input", {false, 0, 0.0, 1.0}, desktop::kFrameSeconds},
        {"background, nothing due", {true, 0, std::nullopt}, kNever},
        {"background, a transfer pending", {true, 0, 0.0}, desktop::kBackgroundFrameSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two infinities compare as equal here, so the cases that wait for input need no branch of
        // their own.
        EXPECT_DOUBLE_EQ(SecondsToNextWake(c.state), c.wake);
    }
}

TEST(LoopPacing, SleepsAreMadeUpInClampSizedSteps) {
    constexpr double kUntilInput = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double elapsed;
        bool background;
        double planned;
        std::vector<float> steps;
    };
    // With a limit of 1/3 s, an elapsed 0.5 s becomes 1/3 + 1/6. Zero or negative time still gives
    // one step of length 0 and not an empty list, so a frame runs in any case. In the background
    // the limit does not apply, and 600 s arrive as a single step.
    const Case cases[] = {
        {"one frame", 1.0 / 60.0, false, 1.0 / 60.0, {1.0f / 60.0f}},
        {"a planned sleep", 1.0, false, 1.0, {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}},
        {"not a whole number of steps", 0.5, false, 0.5, {1.0f / 3.0f, 1.0f / 6.0f}},
        {"nothing elapsed", 0.0, false, 0.0, {0.0f}},
        {"a clock set back", -2.0, false, 1.0, {0.0f}},
        {"background: the real clock moves at once", 600.0, true, kUntilInput, {600.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> steps =
            desktop::CatchUpSteps(c.elapsed, 1.0f / 3.0f, c.background, c.planned);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], c.steps[k], 1e-5);
    }
    // Adds up the steps of a foreground wake-up. The start value 0.0 makes the sum a double; for
    // 60 s it adds 180 steps of 1/3 s, where a float sum would gather more rounding error.
    const auto madeUp = [](double elapsed, double planned) {
        const std::vector<float> steps = desktop::CatchUpSteps(elapsed, 1.0f / 3.0f, false, planned);
        return std::accumulate(steps.begin(), steps.end(), 0.0);
    };
    // A long planned sleep (a wake-up a minute away) is made up whole, so the
    // clock that asked for it reaches its moment.
    EXPECT_NEAR(madeUp(60.0, 60.0), 60.0, 1e-3);
    // After a suspend, or input after a sleep with nothing due, only a few
    // seconds more are made up.
    EXPECT_NEAR(madeUp(3600.0, 60.0), 60.0 + desktop::kMaxCatchUpSeconds, 1e-3);
    // An infinite plan adds nothing to the allowance. If it counted like a planned minute, the
    // whole hour would be made up.
    EXPECT_NEAR(madeUp(3600.0, kUntilInput), desktop::kMaxCatchUpSeconds, 1e-3);
}

// Gives each test a fresh engine and one empty component, whose only job is to own the delayed
// calls and to lend its object to the tweens.
class NextDue : public ::testing::Test {
  protected:
    NextDue() { owner = &e.CreateObject("Owner").AddComponent<Probe>(); }
    struct Probe : engine::Cloneable<Probe> {};
    engine::Engine e;
    Probe* owner = nullptr;
};

TEST_F(NextDue, ADelayedCallIsDueAtItsMomentInRealTime) {
    // The first step lets the Probe start. Until then its pending start counts as due now and
    // would hide what the test looks for.
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "nothing pending: only input";
    owner->Invoke("later", 2.0f, [] {});
    owner->Invoke("sooner", 0.5f, [] {});
    ASSERT_TRUE(engine::SecondsUntilDue(e));
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 0.5, 1e-6);
    // No step has run since the calls were made, so 0.5 s of game time remain; at half speed they
    // take 0.5 / 0.5 = 1 real second.
    e.time().timeScale = 0.5f;  // game time runs at half speed
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 1.0, 1e-6);
    e.time().timeScale = 0.0f;
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "halted game time never comes due";
    e.time().timeScale = 1.0f;
    // With the earlier call gone the later one decides, its full 2 s still ahead.
    owner->CancelInvoke("sooner");
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 2.0, 1e-6);
    e.SetApplicationPaused(true);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "in the background calls wait";
}

TEST_F(NextDue, RepeatingCallsAreDueAtTheirNextRun) {
    e.Step(1.0f / 60.0f);
    int runs = 0;
    owner->InvokeRepeating("tick", 1.0f, 0.5f, [&runs] { ++runs; });
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 1.0, 1e-6);
    // 61 steps are about 1.017 s: past the first run at 1 s and well before the second at 1.5 s.
    // About 0.483 s remain, which the bounds 0.4 and 0.5 below enclose.
    for (int k = 0; k < 61; ++k) e.Step(1.0f / 60.0f);
    ASSERT_EQ(runs, 1);
    EXPECT_LE(*engine::SecondsUntilDue(e), 0.5) << "the next round is the next moment";
    EXPECT_GT(*engine::SecondsUntilDue(e), 0.4);
    // The call holds a reference to the local counter and the engine outlives this body, so the
    // cancel also ends the use of that reference.
    owner->CancelInvoke("tick");
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt);
}

TEST_F(NextDue, RunningTweensMeanNow) {
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt);

    engine::ScaleTo(owner->gameObject(), 2.0f, 1.0f).SetLoops(-1);
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0) << "an endless tween runs too";
    e.tweens().PauseAll();
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "a paused tween moves nothing";
    // Removes the paused endless tween, so that the one created next is the only one that can make
    // the answer 0.
    e.tweens().KillAll();
    engine::ScaleTo(owner->gameObject(), 2.0f, 0.5f);
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0);
    // 40 steps are about 0.67 s, enough for the tween of 0.5 s to finish.
    for (int k = 0; k < 40; ++k) e.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "the finished tween is gone";
}

TEST_F(NextDue, StartsAndSceneLoadsMeanNow) {
    e.Step(1.0f / 60.0f);
    e.CreateObject("Late").AddComponent<Probe>();
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0) << "a component waits for its start";
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt);
    e.scenes().Register("Next", [](engine::Engine&) {});
    // The load waits for the next step, and until then it counts as due at once.
    e.scenes().LoadScene("Next");
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0);
}

TEST_F(NextDue, AComponentsWakeUpIsDueOnItsClockAndAskedAnewEachFrame) {
    e.Step(1.0f / 60.0f);
    e.WakeWithin(20.0);
    e.WakeWithin(5.0, engine::WakeClock::Scaled);
    // A later ask does not replace an earlier one: 8 s asked last leaves the 5 s standing.
    e.WakeWithin(8.0);
    ASSERT_TRUE(engine::SecondsUntilDue(e));
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 5.0, 1e-6) << "the earliest ask counts";
    // 5 scaled seconds at half speed are 10 real ones, so the unscaled ask of 8 s becomes the
    // nearest.
    e.time().timeScale = 0.5f;  // the scaled ask now lies 10 real seconds ahead
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 8.0, 1e-6);
    e.time().timeScale = 0.0f;
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 8.0, 1e-6) << "a halted clock never comes due";
    e.time().timeScale = 1.0f;
    // A negative wait is reported as exactly 0, never as a negative time.
    e.WakeWithin(-1.0);
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0) << "a moment already passed is now";
    // A step drops the asks, so a component that still needs its wake-up must ask again in each
    // frame.
    e.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt) << "nobody asked again";
    owner->Invoke("call", 3.0f, [] {});
    e.WakeWithin(4.0);
    // Delayed calls and asks are weighed together, and the smaller of 3 s and 4 s wins.
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 3.0, 1e-6) << "a delayed call before the ask";
}

}  // namespace
