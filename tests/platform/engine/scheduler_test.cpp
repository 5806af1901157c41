// Delayed, repeating and per-frame calls: game or frame time (time scale 0
// halts only game time), order, cancellation by name, handle, tag and owner,
// and calls that schedule or cancel from inside a call.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;

// Counts frames to check when scheduled calls run. Calls are made through a component, which owns
// them, or directly on the engine's scheduler, optionally with a tag or a clock; both ways return
// a ScheduledCall handle. Time moves only through Step, at a sixtieth of a second each, so a delay
// of 0.5 is due after about 30 frames. Checks stand a frame or more to either side of the due
// time, because summed float steps need not hit it exactly. pendingCalls shows that cancelled
// calls are really removed and not merely skipped.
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
    // 29 frames are 0.483 seconds, just short of the delay; two more make 0.517, just past it.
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
    // 120 frames would cover the 0.1 second delay twenty times over, but at scale 0 no game time
    // passes. The delay then begins in full at scale 1: six frames, plus one for rounding.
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
    // 182 frames are a little over three seconds: room for the ticks at 1, 2 and 3 seconds but not
    // for a fourth.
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
        // B is already due in this very frame, and cancelling it must still keep it from running.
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
    // The load takes place at the end of the first of the 60 frames, long before the call is due
    // at 0.2 seconds, about frame 12.
    e.scenes().LoadScene("Next");  // the scene and its pending call go
    Frames(e, 60);
    EXPECT_FALSE(called);
    EXPECT_EQ(e.pendingCalls(), 0u);

    auto& d = e.CreateObject("D").AddComponent<Component>();
    d.Invoke("Late", 0.0f, [&] { called = true; });
    // Here the call is due at once and its owner is destroyed before any Step, so the next frame
    // must not run it.
    e.Destroy(d.gameObject());
    Frames(e, 5);
    EXPECT_FALSE(called);
}

TEST(Scheduler, CallsOfEqualDueTimeRunInScheduleOrder) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    std::vector<int> order;
    c.Invoke("x", 0.1f, [&] { order.push_back(1); });
    // Scheduled second but due first, so it runs ahead of x. x and z fall due together and keep
    // the order in which they were made.
    c.Invoke("y", 0.05f, [&] { order.push_back(0); });
    c.Invoke("z", 0.1f, [&] { order.push_back(2); });
    Frames(e, 10);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// --- handles, tags, clocks and per-frame calls

TEST(SchedulerHandles, CancelThroughTheReturnedHandle) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    int once = 0, repeated = 0;
    engine::ScheduledCall a = c.Invoke("Same", 0.1f, [&] { ++once; });
    engine::ScheduledCall b = c.InvokeRepeating("Tick", 0.0f, 0.05f, [&] { ++repeated; });
    // Adds 10 where the first adds 1, so the total tells which calls ran: 10 for this one alone,
    // 11 for both, 1 for the wrong one.
    c.Invoke("Same", 0.1f, [&] { once += 10; });  // same name, a call of its own
    EXPECT_TRUE(a.IsPending());
    a.Cancel();
    EXPECT_FALSE(a.IsPending());
    EXPECT_TRUE(c.IsInvoking("Same"));  // the other call of that name stays
    Frames(e, 12);
    EXPECT_EQ(once, 10);
    // 12 frames are 0.2 seconds, enough for ticks at 0, 0.05, 0.1 and 0.15; the bound is kept
    // lower to leave room for rounding.
    EXPECT_GE(repeated, 3);
    b.Cancel();
    const int ticks = repeated;
    Frames(e, 30);
    EXPECT_EQ(repeated, ticks);
    EXPECT_FALSE(b.IsPending());
    EXPECT_EQ(e.pendingCalls(), 0u);
}

TEST(SchedulerHandles, AHandleOfARunCallIsInertAndNeverHitsItsSlotsNextCall) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    int first = 0, second = 0;
    engine::ScheduledCall old = c.Invoke("A", 0.0f, [&] { ++first; });
    e.Step(kFrame);
    EXPECT_FALSE(old.IsPending());
    // The freed slot is reused by the next call; the old handle must not reach it.
    engine::ScheduledCall next = c.Invoke("B", 0.5f, [&] { ++second; });
    old.Cancel();
    EXPECT_TRUE(next.IsPending());
    // 40 frames pass the 0.5 second delay, so second reaching 1 shows that the stale Cancel left
    // the new call alone.
    Frames(e, 40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(SchedulerHandles, HandleOutlivesItsEngine) {
    // Declared outside the inner block so that it is still there after the engine is destroyed.
    // IsPending must then answer false without touching the old scheduler.
    engine::ScheduledCall h;
    {
        Engine e;
        h = e.scheduler().After(1.0f, [] {});
        EXPECT_TRUE(h.IsPending());
    }
    EXPECT_FALSE(h.IsPending());
    h.Cancel();  // nothing to reach, nothing breaks
}

TEST(SchedulerHandles, TagCancelsItsGroupOnly) {
    Engine e;
    std::vector<int> ran;
    constexpr int kPanel = 7;
    e.scheduler().After(0.1f, [&] { ran.push_back(1); }, {.tag = kPanel});
    e.scheduler().Every(0.0f, 0.05f, [&] { ran.push_back(2); }, {.tag = kPanel});
    e.scheduler().After(0.1f, [&] { ran.push_back(3); }, {.tag = kPanel + 1});
    e.scheduler().After(0.1f, [&] { ran.push_back(4); });
    e.scheduler().CancelTag(kPanel);
    // Call 4 carries no tag. Cancelling the no-tag value must not treat all untagged calls as one
    // group, so 4 still runs.
    e.scheduler().CancelTag(engine::kNoCallTag);  // groups nothing
    Frames(e, 10);
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
}

// One row of the clock table; runs says whether the call is expected to have fired after 31
// frames.
struct ClockCase {
    engine::SchedulerClock clock;
    float timeScale;
    bool runs;
};

TEST(SchedulerClocks, UnscaledCallsRunUnderTimeScaleZero) {
    const ClockCase cases[] = {
        {engine::SchedulerClock::Scaled, 1.0f, true},
        {engine::SchedulerClock::Scaled, 0.0f, false},
        {engine::SchedulerClock::Unscaled, 1.0f, true},
        {engine::SchedulerClock::Unscaled, 0.0f, true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "unscaled " << (c.clock == engine::SchedulerClock::Unscaled) << " scale "
                     << c.timeScale);
        // A fresh engine per row, so neither time nor time scale carries over from the row before.
        Engine e;
        e.time().timeScale = c.timeScale;
        int calls = 0;
        e.scheduler().After(0.5f, [&] { ++calls; }, {.clock = c.clock});
        Frames(e, 29);
        EXPECT_EQ(calls, 0);
        Frames(e, 2);
        EXPECT_EQ(calls, c.runs ? 1 : 0);
    }
}

TEST(SchedulerClocks, DelayCountsFromTheFrameThatScheduledIt) {
    // Scheduled from an Update, a call waits its whole delay from that frame on.
    struct Starter : Component {
        // Stays -1 if the call never fires, which puts the difference below far from 30 and fails
        // the check.
        long firedAt = -1;
        void Start() override {
            Invoke("Go", 0.5f, [this] { firedAt = engine().time().frameCount; });
        }
    };
    Engine e;
    // Moves the clock well past 0.5 seconds first. A delay wrongly counted from time zero would
    // already be over and the call would fire almost at once.
    Frames(e, 100);
    auto& s = e.CreateObject("S").AddComponent<Starter>();
    const long startFrame = e.time().frameCount;
    Frames(e, 40);
    EXPECT_NEAR(s.firedAt - startFrame, 30, 1);
}

TEST(SchedulerFrames, EveryFrameRunsOncePerFrameUntilCancelled) {
    Engine e;
    std::vector<std::string> log;
    engine::ScheduledCall late;
    engine::ScheduledCall first = e.scheduler().EveryFrame([&] {
        log.push_back("a");
        // The handle is empty at first and so not pending. Once the inner call exists it stays
        // pending, so only one is ever made, not one per frame.
        if (!late.IsPending()) late = e.scheduler().EveryFrame([&] { log.push_back("b"); });
    });
    e.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // the one made inside waits a frame
    e.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
    first.Cancel();
    e.Step(kFrame);
    EXPECT_EQ(log.back(), "b");
    // Three entries after two steps, plus a single b from the third.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(e.scheduler().OneShotCount(), 0u);  // per-frame calls never run out
    EXPECT_EQ(e.pendingCalls(), 1u);
}

TEST(SchedulerFrames, ACallMayCancelItselfAndOthersDueInTheSameFrame) {
    Engine e;
    auto& o = e.CreateObject("O");
    auto& owner = o.AddComponent<Component>();
    std::vector<int> ran;
    // Declared apart from its assignment so that the lambda can capture it by reference and cancel
    // through it later.
    engine::ScheduledCall self;
    self = e.scheduler().Every(0.0f, 0.01f, [&] {
        ran.push_back(1);
        self.Cancel();
        e.Destroy(o);  // the owner's calls due in this same frame go too
    });
    // Both owner calls are made after the repeating one and are due at the same time, so the owner
    // is already destroyed when their turn comes.
    owner.Invoke("Later", 0.0f, [&] { ran.push_back(2); });
    owner.InvokeRepeating("Tick", 0.0f, 0.01f, [&] { ran.push_back(3); });
    Frames(e, 5);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(e.pendingCalls(), 0u);
}

TEST(SchedulerFrames, ManyCancelledCallsLeaveLaterOnesOnTime) {
    Engine e;
    auto& c = e.CreateObject("O").AddComponent<Component>();
    std::vector<int> ran;
    for (int round = 0; round < 50; ++round) {
        // These are due after 100 seconds or more and are cancelled at once. Over 50 rounds that
        // makes 1000 dead entries that must neither delay nor swallow the near calls.
        for (int i = 0; i < 20; ++i) c.Invoke("Far" + std::to_string(i), 100.0f + i, [] {});
        for (int i = 0; i < 20; ++i) c.CancelInvoke("Far" + std::to_string(i));
        // The delay cycles through 0 to 0.04 seconds, which is at most three frames. The last
        // round has the longest, so three more frames after the loop let it finish.
        c.Invoke("Near" + std::to_string(round), 0.01f * (round % 5),
                 [&ran, round] { ran.push_back(round); });
        e.Step(kFrame);
    }
    Frames(e, 3);
    EXPECT_EQ(ran.size(), 50u);
    EXPECT_EQ(e.pendingCalls(), 0u);
}

// A guard made in an engine never fires in a later one, even when the later
// engine sits at the same address and its component got the same id.
TEST(SchedulerGuards, WhileAliveIsKeyedByTheEngineNotItsAddress) {
    // An optional keeps its value in its own storage, so emplacing again after reset puts the new
    // engine at the same address.
    std::optional<Engine> slot;
    slot.emplace();
    auto& first = slot->CreateObject("O").AddComponent<Component>();
    const engine::ObjectId id = first.id();
    const Engine* address = &*slot;
    int calls = 0;
    const std::function<void()> guard = engine::WhileAlive(first, [&] { ++calls; });
    guard();
    slot.reset();
    slot.emplace();
    auto& second = slot->CreateObject("O").AddComponent<Component>();
    // These two asserts confirm that address and id really coincide; otherwise the guard could
    // pass for the wrong reason.
    ASSERT_EQ(&*slot, address);
    ASSERT_EQ(second.id(), id);
    guard();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(slot->epoch(), 0u);
}

}  // namespace
