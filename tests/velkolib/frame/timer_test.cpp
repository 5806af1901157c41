// Named timers: completion, repeat, progress, time in the background never
// counting, and object lookup of the library.
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/timer.hpp"

namespace {

using engine::Engine;
using VelkoLib::Timer;

constexpr float kFrame = 1.0f / 60.0f;

void Seconds(Engine& e, float s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) e.Step(kFrame);
}

TEST(Timer, RealTimeTimerIgnoresTimeInTheBackground) {
    Engine e;
    int fired = 0;
    Timer& t = Timer::createTimer("T");
    t.startTiming(1.0f, [&] { ++fired; }, nullptr);
    Seconds(e, 0.5f);
    e.SetApplicationPaused(true);
    Seconds(e, 30.0f);  // the real clock runs on, the app is away
    e.SetApplicationPaused(false);
    EXPECT_EQ(fired, 0);
    Seconds(e, 0.4f);
    EXPECT_EQ(fired, 0);
    Seconds(e, 0.2f);
    EXPECT_EQ(fired, 1);
    e.Step(kFrame);
    EXPECT_EQ(e.Find("T"), nullptr);  // a one-shot timer removes its object
}

// A still screen with a timer running must be able to sleep until the timer
// is due; only a timer that reports progress needs every frame.
TEST(Timer, TimerWithoutProgressLetsTheLoopSleepUntilDue) {
    Engine e;
    e.Step(kFrame);
    int fired = 0;
    Timer::createTimer("Sleepy").startTiming(2.0f, [&] { ++fired; }, nullptr, false, true, false);
    e.Step(kFrame);
    EXPECT_NEAR(*engine::SecondsUntilDue(e), 2.0, 0.05);
    Seconds(e, 2.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(*engine::SecondsUntilDue(e), 1.8) << "the next round sleeps again";
    Seconds(e, 2.0f);
    EXPECT_EQ(fired, 2);

    Timer::createTimer("Busy").startTiming(5.0f, nullptr, [](float) {});
    e.Step(kFrame);
    EXPECT_EQ(engine::SecondsUntilDue(e), 0.0);
}

TEST(Timer, RepeatingTimerFiresEveryPeriodUntilDestroyed) {
    Engine e;
    int fired = 0;
    Timer& t = Timer::createTimer("R");
    t.startTiming(2.0f, [&] { ++fired; }, nullptr, true, true, true);
    Seconds(e, 6.1f);
    EXPECT_EQ(fired, 3);
    t.destory();
    Seconds(e, 4.0f);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(e.Find("R"), nullptr);
}

TEST(Timer, GameTimeTimerStopsWithTimeScale) {
    Engine e;
    int fired = 0;
    Timer& t = Timer::createTimer("G");
    float lastProgress = -1;
    t.startTiming(1.0f, [&] { ++fired; }, [&](float p) { lastProgress = p; }, false);
    Seconds(e, 0.5f);
    EXPECT_NEAR(lastProgress, 0.5f, 0.03f);
    EXPECT_NEAR(t.GetLeftTime(), 0.5f, 0.03f);
    e.time().timeScale = 0;
    Seconds(e, 5.0f);
    EXPECT_EQ(fired, 0);
    e.time().timeScale = 1;
    Seconds(e, 0.6f);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, EndedTimerIgnoresPauseAndResume) {
    Engine e;
    Timer& t = Timer::createTimer("E");
    t.startTiming(0.1f, nullptr, nullptr, true, false, false);  // completes silently, object kept
    Seconds(e, 0.3f);
    EXPECT_TRUE(t.isEnd);
    t.pauseTimer();
    t.connitueTimer();
    EXPECT_FALSE(t.isTimer);
    EXPECT_NE(e.Find("E"), nullptr);
}

TEST(Timer, SceneTimerDiesWithItsSceneLibraryTimerSurvives) {
    Engine e;
    e.scenes().Register("Next", [](Engine&) {});
    int sceneFired = 0, libFired = 0;
    Timer::createTimer("ShakeTipTimer").startTiming(0.5f, [&] { ++sceneFired; }, nullptr);
    Timer::createLibraryTimer("InterShowTimer").startTiming(0.5f, [&] { ++libFired; }, nullptr);
    e.scenes().LoadScene("Next");
    Seconds(e, 1.0f);
    EXPECT_EQ(sceneFired, 0);
    EXPECT_EQ(libFired, 1);
}

// Listeners that start new timers and stop other ones, as the ad break's
// chain of timers does, while the frame's timers are being advanced.
TEST(Timer, ListenersMayStartAndStopTimers) {
    Engine e;
    int chained = 0, victimFired = 0, ticks = 0;
    Timer& victim = Timer::createTimer("Victim");
    victim.startTiming(0.5f, [&] { ++victimFired; }, nullptr);
    Timer& first = Timer::createTimer("First");
    first.startTiming(0.2f, [&] {
        victim.destory();
        Timer::createTimer("Chained").startTiming(0.2f, [&] { ++chained; }, [&](float) { ++ticks; });
    }, nullptr);
    Seconds(e, 0.3f);
    EXPECT_EQ(e.Find("Victim"), nullptr);
    EXPECT_NE(e.Find("Chained"), nullptr);
    Seconds(e, 1.0f);
    EXPECT_EQ(victimFired, 0);
    EXPECT_EQ(chained, 1);
    EXPECT_NEAR(ticks, 13, 1);  // one progress call per frame of its 0.2 s
    EXPECT_EQ(e.pendingCalls(), 0u);  // every timer that ended let go of the scheduler
}

// A running one-shot timer counts as work that will end (the driver's settle
// waits for it); a repeating, paused or ended one does not.
TEST(Timer, OnlyRunningOneShotTimersCountAsFinite) {
    Engine e;
    auto finite = [&] { return e.scheduler().FiniteCount(); };
    Timer& once = Timer::createTimer("Once");
    once.startTiming(0.5f, nullptr, nullptr, true, false, false);
    Timer& repeat = Timer::createTimer("Repeat");
    repeat.startTiming(0.5f, nullptr, nullptr, true, true, false);
    EXPECT_EQ(finite(), 1u);
    once.pauseTimer();
    EXPECT_EQ(finite(), 0u);
    once.connitueTimer();
    EXPECT_EQ(finite(), 1u);
    Seconds(e, 0.6f);
    EXPECT_TRUE(once.isEnd);
    EXPECT_EQ(finite(), 0u);
    once.startTiming(0.5f, nullptr, nullptr, true, false, false);  // started again
    EXPECT_EQ(finite(), 1u);
    e.Destroy(once.gameObject());
    EXPECT_EQ(finite(), 0u);
    repeat.destory();
    EXPECT_EQ(e.pendingCalls(), 0u);
}

TEST(Common, FindObjectLooksUnderShownParentOnly) {
    Engine e;
    engine::GameObject& ui = e.CreateObject("VelkoUI");
    engine::GameObject& panel = e.CreateObject("Continue_panel", &ui);
    panel.SetActive(false);
    engine::GameObject& deep = e.CreateObject("Title", &panel);
    auto& common = VelkoLib::Common::instance();
    EXPECT_EQ(common.FindObject("VelkoUI", "Continue_panel"), &panel);
    EXPECT_EQ(common.FindObject("VelkoUI", "Title"), &deep);  // hidden descendants count
    EXPECT_EQ(common.FindObject("Continue_panel", "Title"), nullptr);  // hidden parent
    EXPECT_EQ(common.FindObject("Nope", "Title"), nullptr);
}

TEST(Common, LanguageFromOverrideOrLocale) {
    auto& common = VelkoLib::Common::instance();
    common.SetLanguageOverride("zh");
    EXPECT_EQ(common.isChineseLanguge(), 1);
    common.SetLanguageOverride("en");
    EXPECT_EQ(common.isChineseLanguge(), 0);
    common.SetLanguageOverride("");
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(common.isChineseLanguge(), 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(common.isChineseLanguge(), 0);
    unsetenv("LC_ALL");
}

}  // namespace
