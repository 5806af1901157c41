// The tween manager alone: values over time, delays, loops, sequences, kills
// (by handle, target, id, tag, with and without completing), pause and play,
// unscaled tweens under time scale 0, targets that die mid-tween, and
// callbacks that start, kill or complete tweens while the manager runs them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/tween/tween_fixture.hpp"

namespace engine::test {
namespace {

// ------------------------------------------------------------ one tween

TEST_F(TweenTest, ValueFollowsTheEaseAndLandsOnTheEnd) {
    struct Case {
        const char* what;
        bool linear;
        float atHalf;
    };
    const Case cases[] = {
        {"linear", true, 5.0f}, {"default OutQuad", false, 7.5f},  // 1 - (1 - 0.5)^2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prop p;
        int completes = 0;
        // The fourth case field is the value half way through, so both eases share one body;
        // OnComplete can be attached afterwards because no time passes before the first Step.
        Tween t = c.linear ? Linear(p, 10.0f, 1.0f) : FloatTo(p, 10.0f, 1.0f);
        t.OnComplete([&] { ++completes; });
        Step(30);
        // At half time either ease moves about 10/60 = 0.17 per frame, so a tolerance of 0.05 also
        // catches a tween that runs one frame early or late.
        EXPECT_NEAR(p.value, c.atHalf, 0.05f);
        EXPECT_TRUE(t.IsActive());
        Step(30);
        EXPECT_FLOAT_EQ(p.value, 10.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
        const int writes = p.writes;
        Step(10);
        EXPECT_EQ(p.writes, writes) << "a finished tween writes no more";
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Prop p{2.0f};
    int starts = 0;
    Linear(p, 4.0f, 0.5f).SetDelay(0.5f).OnStart([&] { ++starts; });
    // Only 20 of the 30 delay frames have passed, so neither the getter nor the setter may have
    // been called.
    Step(20);
    EXPECT_EQ(p.reads, 0);
    EXPECT_EQ(p.writes, 0);
    p.value = 0.0f;  // changed while the tween waits: it starts from here
    Step(15);        // 5 of the tween's 30 frames
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(p.reads, 1);
    // From the changed start this is 4 * 5/30 = 0.67; a start captured at creation would give 2 +
    // 2 * 5/30 = 2.33.
    EXPECT_NEAR(p.value, 4.0f * 5 / 30, 0.01f);
    Step(30);
    EXPECT_FLOAT_EQ(p.value, 4.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RelativeTweenAddsToTheStartValue) {
    Prop p{3.0f};
    Linear(p, 2.0f, 0.2f).SetRelative();
    // The tween needs 12 frames and gets 20. It ends on 3 + 2 = 5, where an absolute one would end
    // on 2.
    Step(20);
    EXPECT_FLOAT_EQ(p.value, 5.0f);
}

// ------------------------------------------------------------ loops

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        const char* what;
        LoopType type;
        float atOneAndAHalf;  // 1.5 loops in
        float atEnd;          // after two loops
    };
    // Half way through the second loop restart and yoyo both read 5, one rising and one falling,
    // so only the end value tells them apart. Incremental adds a whole loop first: 10 + 5 = 15,
    // then 20.
    const Case cases[] = {
        {"restart", LoopType::Restart, 5.0f, 10.0f},
        {"yoyo", LoopType::Yoyo, 5.0f, 0.0f},
        {"incremental", LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prop p;
        int completes = 0;
        Linear(p, 10.0f, 1.0f).SetLoops(2, c.type).OnComplete([&] { ++completes; });
        Step(90);
        // The tolerance of 0.2 allows one frame of movement, 10/60 = 0.17.
        EXPECT_NEAR(p.value, c.atOneAndAHalf, 0.2f);
        // One loop boundary has been crossed by now; completion belongs to the whole tween and not
        // to a single loop.
        EXPECT_EQ(completes, 0);
        Step(40);
        EXPECT_NEAR(p.value, c.atEnd, 1e-4f);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    Prop p;
    int completes = 0;
    Tween t = Linear(p, 1.0f, 0.5f).SetLoops(kEndlessLoops).OnComplete([&] { ++completes; });
    // Ten seconds make twenty loops of half a second, and none of those ends may finish the tween.
    Step(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(tweens.FiniteCount(), 0) << "an endless tween is not waited for";
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Step(15);  // a quarter into a loop
    // An endless tween has no last loop to jump to, so Complete lands on the end value of the loop
    // in progress and ends the tween there.
    t.Complete();
    EXPECT_FLOAT_EQ(p.value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// ------------------------------------------------------------ kills

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int completes;
    };
    // Both kills happen at half time: the plain one leaves the value at 5 and skips OnComplete,
    // the completing one jumps to 10 and runs it once.
    for (const Case& c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "plain");
        Prop p;
        int completes = 0, kills = 0;
        Tween t = Linear(p, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(30);
        t.Kill(c.complete);
        EXPECT_NEAR(p.value, c.value, 0.05f);
        EXPECT_EQ(completes, c.completes);
        // OnKill runs for both kinds of kill, and already inside Kill, since no Step lies between.
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // a dead handle does nothing
        Step(30);
        EXPECT_NEAR(p.value, c.value, 0.05f);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, KillByTargetIdAndTagEndOnlyTheirTweens) {
    struct Case {
        const char* what;
        std::function<void(TweenManager&)> kill;
        std::vector<bool> survivors;  // a, b, c, d
    };
    // Tween a has target 1 and id "move", b target 1 and tag 5, c target 2 and id "move", d none
    // of these. Killing the id therefore ends a and c across two targets, while "no target" and
    // the empty id match nothing, not even d.
    const std::vector<Case> cases = {
        {"target 1", [](TweenManager& m) { m.KillTarget(1); }, {false, false, true, true}},
        {"id move", [](TweenManager& m) { m.KillById("move"); }, {false, true, false, true}},
        {"tag 5", [](TweenManager& m) { m.KillByTag(5); }, {true, false, true, true}},
        {"no target", [](TweenManager& m) { m.KillTarget(kNoObject); }, {true, true, true, true}},
        {"empty id", [](TweenManager& m) { m.KillById(""); }, {true, true, true, true}},
        {"all", [](TweenManager& m) { m.KillAll(); }, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prop pa, pb, pc, pd;
        std::vector<Tween> t = {
            Linear(pa, 1.0f, 1.0f, 1).SetId("move"),
            Linear(pb, 1.0f, 1.0f, 1).SetTag(5),
            Linear(pc, 1.0f, 1.0f, 2).SetId("move"),
            Linear(pd, 1.0f, 1.0f),
        };
        Step(1);
        c.kill(tweens);
        // Checked without another Step: a killed handle must read as inactive at once.
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].IsActive(), c.survivors[i]) << i;
        // The survivors still refer to the props of this round, which go out of scope here, so
        // they must end before the next round steps the manager.
        tweens.KillAll();
    }
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsItSilently) {
    Prop p;
    int completes = 0, kills = 0, updates = 0;
    Tween t = Linear(p, 10.0f, 1.0f, 1)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Step(30);
    ASSERT_TRUE(tweens.IsTweening(1));
    // Only the id is taken out of the set of living targets. The prop itself stays valid, so the
    // test can still count writes to it.
    alive.erase(1);
    const int writes = p.writes, seen = updates;
    Step(60);
    EXPECT_EQ(p.writes, writes);
    EXPECT_EQ(updates, seen);
    // Its closures may point into the dead object: none of them runs.
    EXPECT_EQ(completes, 0);
    // Unlike an ordinary kill, the death of the target skips OnKill too.
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(tweens.IsTweening(1));
}

TEST_F(TweenTest, TargetGoneBeforeCompleteMeansNoCompletion) {
    Prop p;
    int completes = 0;
    Tween t = Linear(p, 10.0f, 1.0f, 2).OnComplete([&] { ++completes; });
    Step(10);
    alive.erase(2);
    // No Step comes between the death and this call, so Kill has to look at the target itself
    // instead of relying on the next pass to notice.
    t.Kill(true);
    EXPECT_EQ(completes, 0);
    EXPECT_LT(p.value, 10.0f);
}

// ------------------------------------------------------------ callbacks

TEST_F(TweenTest, UpdateCallbackMayKillItsOwnTween) {
    Prop p;
    int completes = 0;
    // Declared before it is assigned so that the callback can capture it; the handle is filled in
    // before the first Step can run that callback.
    Tween t;
    t = Linear(p, 10.0f, 1.0f).OnUpdate([&] {
        if (p.value >= 5.0f) t.Kill();
    });
    t.OnComplete([&] { ++completes; });
    Step(90);
    // The kill comes at the first update that sees 5 or more, so the value may pass 5 by up to one
    // frame, about 0.17.
    EXPECT_NEAR(p.value, 5.0f, 0.2f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksKillOthersStartNewOnesAndKillEverything) {
    Prop a, b, c, fresh;
    // Both neighbours last two seconds, so within the 30 frames below only the callback can end
    // them.
    Tween tb = Linear(b, 1.0f, 2.0f);
    Tween tc = Linear(c, 1.0f, 2.0f);
    Tween made;
    // The first tween to finish kills one neighbour, completes the other and starts a new tween.
    Linear(a, 1.0f, 0.5f).OnComplete([&] {
        tb.Kill();
        tc.Kill(true);
        made = Linear(fresh, 1.0f, 0.5f);
    });
    // The first tween lasts exactly these 30 frames, so its callback runs in the last pass and the
    // new tween has had no pass of its own yet.
    Step(30);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    ASSERT_TRUE(made.IsActive());
    EXPECT_EQ(fresh.writes, 0) << "a tween made in a pass first moves in the next one";
    Step(1);
    EXPECT_GT(fresh.writes, 0);

    // KillAll from a callback, mid-pass: the tweens after it in the pass stop too.
    Prop x, y;
    // This tween is made before the one on y, so its callback runs before y has its turn; zero
    // writes to y show that the running pass honours the kill.
    Tween tx = Linear(x, 1.0f, 1.0f).OnUpdate([&] { tweens.KillAll(); });
    Tween ty = Linear(y, 1.0f, 1.0f);
    Step(1);
    EXPECT_FALSE(tx.IsActive());
    EXPECT_FALSE(ty.IsActive());
    EXPECT_EQ(y.writes, 0);
    // The tween started by the earlier callback was still running too, and KillAll has ended it
    // with the others.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayReplaceThemselvesAndChainTweens) {
    Prop p;
    std::vector<std::string> log;
    // Declared apart from its assignment because the lambda names itself. It is captured by
    // reference, so it must outlive the legs.
    std::function<void()> next;
    int legs = 0;
    // Each completion starts the next leg on the same value, five in a row.
    next = [&] {
        log.push_back("leg" + std::to_string(legs));
        // The calls start tweens to 1, 2, 3 and 4. The fifth call raises the count to 5 and starts
        // none, so the value rests on 4.
        if (++legs < 5) Linear(p, static_cast<float>(legs), 0.1f).OnComplete(next);
    };
    Linear(p, 0.0f, 0.1f).OnComplete(next);
    // Five legs of 6 frames take 30, which leaves room for a frame lost at each handover.
    Step(60);
    EXPECT_EQ(legs, 5);
    EXPECT_FLOAT_EQ(p.value, 4.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, UpdateCalledFromACallbackIsIgnored) {
    Prop p, q;
    // If the nested call were obeyed, it would push both tweens on by half a second in every
    // frame.
    Linear(p, 1.0f, 1.0f).OnUpdate([&] { tweens.Update(0.5f, 0.5f); });
    Linear(q, 1.0f, 1.0f);
    Step(6);
    // Six frames of sixty give 0.1.
    EXPECT_NEAR(q.value, 0.1f, 1e-3f) << "no tween moves twice in a frame";
}

// ------------------------------------------------------------ time

TEST_F(TweenTest, TimeScaleZeroHaltsScaledTweensOnly) {
    Prop scaled, unscaled;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetUpdate(true);
    // The first argument is the scaled time and the second the unscaled, so this is half a second
    // of real time under time scale 0.
    for (int i = 0; i < 30; ++i) tweens.Update(0.0f, kFrame);
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-3f);
    // Bad deltas count as no time.
    tweens.Update(-1.0f, std::numeric_limits<float>::quiet_NaN());
    // The unscaled tween is the one handed the NaN, which would stick in its elapsed time if it
    // were ever added.
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, PauseAndPlayOneByIdOrAll) {
    Prop a, b;
    Tween ta = Linear(a, 1.0f, 1.0f).SetId("a");
    Tween tb = Linear(b, 1.0f, 1.0f);
    Step(6);
    // From here a stands at 6 frames, 0.1, while b goes on to 12 frames, 0.2.
    tweens.PauseById("a");
    Step(6);
    EXPECT_NEAR(a.value, 0.1f, 1e-3f);
    EXPECT_NEAR(b.value, 0.2f, 1e-3f);
    EXPECT_FALSE(ta.IsPlaying());
    tweens.PauseAll();
    Step(6);
    EXPECT_NEAR(b.value, 0.2f, 1e-3f);
    EXPECT_EQ(tweens.FiniteCount(), 0) << "paused tweens are not waited for";
    // PlayAll also wakes a, which was paused by its id before PauseAll; b is stopped again at
    // once, so only a gains 0.1 in the next six frames.
    tweens.PlayAll();
    tb.Pause();
    Step(6);
    EXPECT_NEAR(a.value, 0.2f, 1e-3f);
    EXPECT_NEAR(b.value, 0.2f, 1e-3f);
    tb.Play();
    tweens.PlayById("a");
    Step(6);
    // Time spent paused is not caught up: b continues from 0.2 and adds just these six frames.
    EXPECT_NEAR(b.value, 0.3f, 1e-3f);
}

// ------------------------------------------------------------ sequences

// Seconds at which events happened, stepping in frames.
struct Timeline {
    std::vector<std::pair<std::string, int>> events;  // name, frame
    // The test loop counts this up itself, and a mark reads it at the moment the mark fires.
    int frame = 0;
    std::function<void()> Mark(std::string name) {
        // The name is copied but the timeline is held by pointer, so it must stay in place for as
        // long as the callbacks can run.
        return [this, name] { events.emplace_back(name, frame); };
    }
    int FrameOf(const std::string& name) const {
        for (const auto& [n, f] : events) {
            if (n == name) return f;
        }
        // Lies far enough from the expected frames that an event that never came fails its check.
        return -1;
    }
};

TEST_F(TweenTest, SequencePlacesItsItemsOnOneTimeline) {
    Timeline line;
    Prop a, b, c;
    Sequence s = tweens.NewSequence();
    // The times on the right are those before PrependInterval, which moves every item by 30
    // frames: "early" goes from 0.1 s to 0.6 s, frame 36, and "call" from 0.75 s to 1.25 s, frame
    // 75.
    s.Append(Linear(a, 1.0f, 0.5f).OnComplete(line.Mark("a")))           // 0 .. 0.5
        .Join(Linear(b, 1.0f, 0.25f).OnComplete(line.Mark("b")))         // 0 .. 0.25
        .AppendInterval(0.25f)                                           // .. 0.75
        .AppendCallback(line.Mark("call"))                               // 0.75
        .Insert(1.0f, Linear(c, 1.0f, 0.5f).OnComplete(line.Mark("c")))  // 1.0 .. 1.5
        .InsertCallback(0.1f, line.Mark("early"))
        .PrependInterval(0.5f)  // everything half a second later
        .OnComplete(line.Mark("sequence"));
    // The frame number is set before its Step, so events of the first step are noted as frame 1.
    for (line.frame = 1; line.frame <= 150; ++line.frame) Step(1);
    EXPECT_NEAR(line.FrameOf("early"), 36, 1);
    EXPECT_NEAR(line.FrameOf("b"), 45, 1);
    EXPECT_NEAR(line.FrameOf("a"), 60, 1);
    EXPECT_NEAR(line.FrameOf("call"), 75, 1);
    EXPECT_NEAR(line.FrameOf("c"), 120, 1);
    // The inserted tween ends last, at 1.5 + 0.5 = 2 seconds, and the sequence ends with it.
    EXPECT_NEAR(line.FrameOf("sequence"), 120, 1);
    EXPECT_EQ(line.events.size(), 6u) << "every callback once";
    EXPECT_FLOAT_EQ(c.value, 1.0f);
}

TEST_F(TweenTest, LoopingSequenceReplaysItsCallbacks) {
    struct Case {
        LoopType type;
        int loops;
        int calls;  // a yoyo crosses the callback on the way back too
        float end;
    };
    for (const Case& k : {Case{LoopType::Restart, 3, 3, 1.0f}, Case{LoopType::Yoyo, 2, 2, 0.0f}}) {
        SCOPED_TRACE(k.type == LoopType::Yoyo ? "yoyo" : "restart");
        Prop p;
        int calls = 0, completes = 0;
        // No handle is kept; the manager alone keeps the sequence playing.
        tweens.NewSequence()
            .Append(Linear(p, 1.0f, 0.5f))
            .InsertCallback(0.25f, [&] { ++calls; })
            .SetLoops(k.loops, k.type)
            .OnComplete([&] { ++completes; });
        // Three restart loops take 90 frames and two yoyo legs 60, so 100 frames finish either
        // case.
        Step(100);
        EXPECT_EQ(calls, k.calls);
        EXPECT_EQ(completes, 1);
        EXPECT_FLOAT_EQ(p.value, k.end);
    }
}

TEST_F(TweenTest, KillingASequenceEndsItsTweensAndANestedKillTakesOneOut) {
    Prop a, b;
    Tween ta = Linear(a, 1.0f, 1.0f);
    Tween tb = Linear(b, 1.0f, 1.0f);
    Sequence s = tweens.NewSequence().Append(ta).Append(tb);
    Step(30);
    // The first tween is half way, at 0.5, and stays there.
    ta.Kill();  // out of the sequence; the rest plays on
    Step(60);
    EXPECT_NEAR(a.value, 0.5f, 0.05f);
    // At frame 90 the second tween is half way because it kept its place from 1 s to 2 s. Had it
    // moved up into the gap, it would be further on.
    EXPECT_NEAR(b.value, 0.5f, 0.05f);
    s.Kill();
    EXPECT_FALSE(tb.IsActive());
    Step(60);
    EXPECT_NEAR(b.value, 0.5f, 0.05f);
}

TEST_F(TweenTest, SequenceOfADeadTargetStopsWithItsTweens) {
    Prop a;
    int calls = 0;
    Sequence s =
        tweens.NewSequence(3).Append(Linear(a, 1.0f, 1.0f)).AppendCallback([&] { ++calls; });
    Step(30);
    alive.erase(3);
    Step(60);
    EXPECT_NEAR(a.value, 0.5f, 0.05f);
    // The callback was due at frame 60, and 90 have run.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceCallbacksMayKillTheSequence) {
    Prop a;
    int after = 0;
    Sequence s = tweens.NewSequence();
    // The callback and the tween both sit at time 0, so the kill falls within the step that would
    // also start the tween; it must receive no write at all.
    s.AppendCallback([&] { s.Kill(); }).Append(Linear(a, 1.0f, 0.5f)).AppendCallback([&] {
        ++after;
    });
    Step(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(a.writes, 0);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace engine::test
