// The end of a Plus One round as a decision over the round-state value:
// which step the screen takes, what it stores, and that the video is asked
// only when health has just run out.
#include "modes/plus_one/plus_one_round.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

namespace {

using plus_one::RoundStep;

// Runs each row through DecideRound once. The rows cover run-outs with and without a video, an
// offer already open, a spent revive, and states where nothing may change.
TEST(PlusOneRound, StepsAndWhatTheyStore) {
    struct Case {
        const char* name;
        // Braced values run End, RealEnd, StayRevive, WatchCount; the load test below pins the
        // first and last, where End = 1 and WatchCount = 1 read back as {1, 0, 0, 1}.
        RoundState round;
        bool healthOut;
        bool videoReady;
        RoundStep step;
        RoundState next;
        // Bit mask of the fields to store, not of those that changed: "run out, no video" includes
        // kStayRevive although that field is 0 before and after.
        unsigned written;
        bool asksVideo;
    };
    using R = RoundState;
    const std::vector<Case> cases = {
        {"health left", {1, 0, 1, 1}, false, true, RoundStep::None, {1, 0, 1, 1}, 0, false},
        {"run out, video",
         {1, 0, 0, 1},
         true,
         true,
         RoundStep::OpenOffer,
         {1, 0, 1, 0},
         R::kWatchVideoToRevival | R::kStayRevive,
         true},
        {"run out, no video",
         {1, 0, 0, 1},
         true,
         false,
         RoundStep::EndWithoutOffer,
         {1, 0, 0, 0},
         R::kWatchVideoToRevival | R::kStayRevive,
         true},
        {"offer open", {1, 0, 1, 0}, true, true, RoundStep::KeepOffer, {1, 0, 1, 0}, 0, false},
        {"not yet told to end", {0, 0, 0, 1}, true, true, RoundStep::None, {0, 0, 0, 1}, 0, false},
        {"revive used, ends",
         {1, 1, 0, 0},
         true,
         true,
         RoundStep::EndAfterRevive,
         {0, 0, 0, 0},
         R::kEnd | R::kRealEnd,
         false},
        {"revive used, still playing",
         {0, 1, 0, 0},
         true,
         true,
         RoundStep::None,
         {0, 1, 0, 0},
         0,
         false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The video check is passed as a callback so that the test can see whether it was called,
        // not just what it answered.
        const auto d = plus_one::DecideRound(c.round, c.healthOut, [&] {
            asked = true;
            return c.videoReady;
        });
        EXPECT_EQ(d.step, c.step) << c.name;
        EXPECT_EQ(d.next, c.next) << c.name;
        EXPECT_EQ(d.written, c.written) << c.name;
        EXPECT_EQ(asked, c.asksVideo) << c.name;
    }
}

TEST(PlusOneRound, StoredUnderTheGameKeysOnlyWhereWritten) {
    engine::Engine e;
    auto& prefs = e.prefs();
    prefs.SetInt("End", 1);
    prefs.SetInt("WatchCount", 1);
    const RoundState loaded = RoundState::Load(prefs);
    EXPECT_EQ(loaded, (RoundState{1, 0, 0, 1}));
    // With health out and no video, {1, 0, 0, 1} becomes {1, 0, 0, 0}, and the mask names only
    // WatchCount and StayRevive.
    const auto d = plus_one::DecideRound(loaded, true, [] { return false; });
    d.next.Store(prefs, d.written);
    EXPECT_EQ(prefs.GetInt("WatchCount"), 0);
    EXPECT_TRUE(prefs.HasKey("StayRevive"));
    EXPECT_EQ(prefs.GetInt("StayRevive"), 0);
    // HasKey tells a stored 0 from an absent key: StayRevive was written as 0, while RealEnd lies
    // outside the mask and must not appear.
    EXPECT_FALSE(prefs.HasKey("RealEnd"));
    EXPECT_EQ(prefs.GetInt("End"), 1);
}

TEST(PlusOneRound, LastHealthAndReviveSetTheirFields) {
    EXPECT_EQ(plus_one::AfterLastHealth({0, 1, 0, 0}), (RoundState{1, 1, 0, 1}));
    // End stays 1 and RealEnd becomes 1, the pair that makes the next run-out return
    // EndAfterRevive in the table above.
    EXPECT_EQ(plus_one::AfterRevive({1, 0, 1, 0}), (RoundState{1, 1, 0, 0}));
}

}  // namespace
