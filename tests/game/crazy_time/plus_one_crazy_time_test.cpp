// Crazy Time in the Plus One scene: a full round reached by play, offered,
// taken, played for 30 s and ended; the offer's three states; cancel; the
// forced end; the play-time reports.
#include <gtest/gtest.h>

#include "../tools/model1_fixture.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/music_manager.hpp"

namespace {

using model1_test::kFrame;
using model1_test::Model1Fixture;

class PlusOneCrazyTime : public Model1Fixture {
  protected:
    // Both tracks are registered before the scene opens, with lengths but no samples, so the tests
    // can follow which clip is playing by its name.
    void SetUp() override {
        e.resources().RegisterClip("Audio/bgm", 60.0f, [] { return engine::Samples{}; });
        e.resources().RegisterClip("Audio/crazybgm", 30.0f, [] { return engine::Samples{}; });
    }
    float Left() { return gm().CrazyTimeTime; }
    // The 31 s allowance outlasts a whole 30 s run. Crazy Time must already be running: with the
    // clock at 0 the condition holds at once and no time passes.
    bool RunUntilLeft(float seconds) {
        return RunUntil([&] { return Left() <= seconds; }, 31.0f);
    }
    std::string MusicClip() { return MusicManager::Instance->musicAudioSource->clip; }
    engine::GameObject* Part(const char* name) {
        return ui().scene().crazyTimePanel->FindDescendant(name, true);
    }
    // A name that is not found counts as not shown, and a button inside a hidden panel does too.
    bool PartShown(const char* name) {
        engine::GameObject* part = Part(name);
        return part && part->activeInHierarchy();
    }
    // Opens the offer as the board's rest would, and lets its animation play.
    void Offer() {
        // Shows the panel directly, without the round check or its delay, so a test can use it
        // with an empty round.
        ui().ShowCrazyTimerPanel();
        Run(1.1f);
    }
};

TEST_F(PlusOneCrazyTime, FullRoundIsReachedTakenPlayedAndEnded) {
    Open();
    // 899 is one short of the limit of 900, so the first merge fills the round. Both copies are
    // set: the offer check goes by the saved score, while merges add to the field.
    GlobalManager::SaveCrazyTimeRoundScore(GlobalManager::Mode::PlusOne, 899);
    gm().CurrCrazyTimeRoundScore = 899;
    const auto cell = MergingTap();
    // Asserted before use, since dereferencing an empty result would be undefined.
    ASSERT_TRUE(cell) << "seed gives no merging tap";
    TapCell(cell->first, cell->second);

    // The board rests, the offer is scheduled; until it shows no move may start.
    ASSERT_TRUE(RunUntil([&] { return gm().crazyTimeOfferPending; }, 30.0f));
    e.Step(kFrame);
    // Input is held by two separate locks, the UI flag and the board's touch area; both must close
    // here and open again once the offer is answered.
    EXPECT_FALSE(gm().CanPressUI);
    EXPECT_FALSE(ui().scene().CtrlManager->GetComponent<engine::TouchArea>()->enabled());
    EXPECT_GE(gm().CurrCrazyTimeRoundScore, 900);
    ASSERT_TRUE(RunUntil([&] { return Shown("Crazy_panel"); }, 0.2f));
    EXPECT_FALSE(Shown("OneInitManager"));
    EXPECT_TRUE(Reported("CrazyTime_PlusOne|Times=1"));
    Run(1.1f);
    // The very first offer ever: only "Enter Now".
    EXPECT_TRUE(PartShown("nowatch_Btn"));
    EXPECT_FALSE(PartShown("watch_Btn"));
    EXPECT_FALSE(PartShown("cancel_Btn"));
    EXPECT_EQ(ui().scene().crazyTimeContent->text,
              "The state will last for 30 secs.\nThe score will double!");
    // Written when the panel is shown, before any button is pressed.
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeFirstTime"), 1);

    Click("nowatch_Btn");
    EXPECT_FALSE(Shown("Crazy_panel"));
    EXPECT_TRUE(Shown("OneInitManager"));
    EXPECT_TRUE(gm().CanPressUI);
    EXPECT_TRUE(ui().scene().CtrlManager->GetComponent<engine::TouchArea>()->enabled());
    // Taking the offer marks this mode as answered, counts one offer and empties the stored round,
    // so the next round starts from 0.
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_ShowFirst"), 1);
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_RoundNum"), 1);
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_RoundScore"), 0);
    EXPECT_NEAR(Left(), 30.0f, 0.05f);
    for (engine::GameObject* stripe : ui().crazyRolling) {
        ASSERT_NE(stripe, nullptr);
        EXPECT_TRUE(stripe->activeSelf());
        EXPECT_NEAR(stripe->GetComponent<engine::SpriteRenderer>()->color.a, 60.0f / 255.0f, 1e-4f);
    }
    EXPECT_TRUE(ui().scene().crazyParticle->isEmitting());

    // The look: music, bar, background flash, stripes widening, rising blocks.
    ASSERT_TRUE(RunUntilLeft(28.0f));
    EXPECT_EQ(MusicClip(), "Audio/crazybgm");
    EXPECT_EQ(ui().GetCurrentProgressNum(), 10);
    EXPECT_NE(ui().scene().playingBackground->color, ui().flashNormalColor);
    EXPECT_FALSE(e.FindGameObjectsWithTag("CrazyBlock").empty());
    EXPECT_TRUE(ui().crazyScrollScaleTweener[0].IsActive());
    // Just under 27 s the first segment goes out, while the phase stays 3 until 15 s.
    ASSERT_TRUE(RunUntilLeft(26.9f));
    EXPECT_EQ(ui().GetCurrentProgressNum(), 9);
    EXPECT_EQ(ui().crazyTimePhase, 3);
    // The stops lie just under 15 s and 5 s, so the phase must change promptly after each step and
    // not merely at some later time.
    ASSERT_TRUE(RunUntilLeft(14.95f));
    EXPECT_EQ(ui().crazyTimePhase, 2);
    ASSERT_TRUE(RunUntilLeft(4.95f));
    EXPECT_EQ(ui().crazyTimePhase, 1);
    ASSERT_TRUE(RunUntilLeft(0.1f));
    EXPECT_EQ(ui().GetCurrentProgressNum(), 1);

    // The end.
    ASSERT_TRUE(RunUntil([&] { return Left() == 0.0f; }, 0.5f));
    EXPECT_FALSE(ui().scene().crazyParticle->isEmitting());
    EXPECT_FALSE(ui().flashTweener.IsActive());
    Run(1.6f);  // stripes fade for 1 s; music fades out 1 s and in 0.5 s
    for (engine::GameObject* stripe : ui().crazyRolling) EXPECT_FALSE(stripe->activeSelf());
    EXPECT_EQ(MusicClip(), "Audio/bgm");
    EXPECT_TRUE(MusicManager::Instance->musicAudioSource->loop);
    EXPECT_EQ(ui().scene().playingBackground->color, ui().flashNormalColor);
    // With the clock at 0 the bar goes back to the round's share, and the round was emptied when
    // the offer was taken.
    EXPECT_EQ(ui().GetCurrentProgressNum(), 0);
}

TEST_F(PlusOneCrazyTime, OfferShowsTheButtonsOfItsState) {
    struct Case {
        bool shownBefore;   // an offer was shown on this install
        bool answeredMode;  // this mode's answered-offer key exists
        bool enter, watch, cancel;
    };
    // On a new install the free entry is given without a cancel, whatever the mode's key says.
    // Later the mode's key decides: absent gives a free entry or cancel, present gives the video
    // or cancel.
    const Case cases[] = {
        {false, false, true, false, false},
        {false, true, true, false, false},
        {true, false, true, false, true},
        {true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownBefore << c.answeredMode);
        // Showing an offer writes a key that would change the next case, so state and stored
        // values are cleared first. The keys are then set before Open, so the scene starts with
        // them.
        model1_test::ResetGameState();
        e.prefs().DeleteAll();
        if (c.shownBefore) e.prefs().SetInt("CrazyTimeFirstTime", 1);
        if (c.answeredMode) e.prefs().SetInt("CrazyTimeMode_1_ShowFirst", 1);
        Open();
        Offer();
        EXPECT_EQ(PartShown("nowatch_Btn"), c.enter);
        EXPECT_EQ(PartShown("watch_Btn"), c.watch);
        EXPECT_EQ(PartShown("cancel_Btn"), c.cancel);
        EXPECT_EQ(e.prefs().GetInt("CrazyTimeFirstTime"), 1);
        if (c.watch) {
            EXPECT_EQ(ui().scene().crazyTimeContent->text,
                      "The score will double.\nWatch a video AD to enter?");
            // No rewarded video ready: the pop-up, and the offer stays.
            Click("watch_Btn");
            EXPECT_EQ(ui().scene().popUp->text, "No resources");
            EXPECT_TRUE(Shown("Crazy_panel"));
            // Still 0: without a video Crazy Time must not start.
            EXPECT_EQ(Left(), 0.0f);
        }
    }
}

TEST_F(PlusOneCrazyTime, CancelEmptiesTheRoundCountsTheOfferAndGivesTheBoardBack) {
    // An offer was shown before but not answered in this mode, which is the state with both a free
    // entry and a cancel button.
    e.prefs().SetInt("CrazyTimeFirstTime", 1);
    Open();
    GlobalManager::SaveCrazyTimeRoundScore(GlobalManager::Mode::PlusOne, 950);
    gm().CurrCrazyTimeRoundScore = 950;
    Offer();
    ASSERT_TRUE(PartShown("cancel_Btn"));
    Click("cancel_Btn");
    EXPECT_FALSE(Shown("Crazy_panel"));
    EXPECT_TRUE(Shown("OneInitManager"));
    EXPECT_TRUE(gm().CanPressUI);
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_EQ(gm().CurrCrazyTimeRoundScore, 0);
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_RoundScore"), 0);
    // A cancelled offer counts in the round number just as a taken one does.
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_RoundNum"), 1);
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_ShowFirst"), 1);  // the next offer costs a video
    EXPECT_EQ(ui().GetCurrentProgressNum(), 0);
}

TEST_F(PlusOneCrazyTime, BarLightsTheRoundsShareOfItsSegments) {
    Open();
    struct Case {
        int roundScore;
        int lit;
    };
    // The share is rounded down: 899 of 900 is 9.99 segments and lights 9, so the tenth lights
    // only for a full round. 2000 is held at 10.
    for (const Case c : {Case{0, 0}, Case{450, 5}, Case{899, 9}, Case{2000, 10}}) {
        SCOPED_TRACE(c.roundScore);
        gm().CurrCrazyTimeRoundScore = c.roundScore;
        ui().CrazyTimeProgressUpdate();
        engine::GameObject* bar = e.Find("ProgressRoot");
        ASSERT_NE(bar, nullptr);
        // Asserted because the loop reaches for ten children by index.
        ASSERT_EQ(bar->childCount(), 10u);
        for (int k = 0; k < 10; ++k) {
            const auto* segment =
                bar->GetChild(static_cast<std::size_t>(k)).GetComponent<engine::Image>();
            // Segments fill from the first child on, so with 5 lit, children 0 to 4 carry the
            // Crazy Time colour and 5 to 9 the normal one.
            EXPECT_EQ(segment->color, k < c.lit ? ui().colorCrazyTime : ui().colorNormal) << k;
        }
    }
}

TEST_F(PlusOneCrazyTime, DebugLineFollowsTheRoundOnlyWithTheLogSwitch) {
    Open();
    gm().CurrCrazyTimeRoundScore = 120;
    auto* log = Active("CrazyTimeLog")->GetComponent<engine::Text>();
    // A full second with the switch off must leave the line empty, although the round score is
    // already 120.
    Run(1.0f);
    EXPECT_EQ(log->text, "");
    VelkoLib::Common::instance().logOpen = true;
    Run(0.6f);
    // The play clock has been running since Open, so the expected seconds are read from it and cut
    // to a whole number, as the line does.
    const std::string played = std::to_string(static_cast<int>(gm().currModeStatTimer));
    // The line starts with the round score and its limit, and ends with the play time and the
    // rate.
    EXPECT_EQ(log->text, "120-900-0-0-" + played + "-1");
}

TEST_F(PlusOneCrazyTime, ForcedEndStopsEverythingAtOnce) {
    Open();
    Offer();
    Click("nowatch_Btn");
    // Stops with about 27 s left, in the middle of the music, the flash and the stripes.
    Run(3.0f);
    ui().CrazyTimeQuit();
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_EQ(gm().CurrCrazyTimeRoundScore, 0);
    // Checked with no time passing: a forced end hides the stripes at once, where the natural end
    // lets them fade for 1 s.
    for (engine::GameObject* stripe : ui().crazyRolling) EXPECT_FALSE(stripe->activeSelf());
    EXPECT_FALSE(ui().scene().crazyParticle->isEmitting());
    EXPECT_FALSE(ui().flashTweener.IsActive());
    EXPECT_EQ(ui().scene().playingBackground->color, ui().flashNormalColor);
    // The music is the one thing still given time, as it changes back through a fade.
    Run(1.1f);
    EXPECT_EQ(MusicClip(), "Audio/bgm");
    // No end sequence follows later.
    Run(30.0f);
    // The 30 s just run outlast what was left of Crazy Time, so an end sequence still waiting
    // would have shown itself by now.
    EXPECT_EQ(ui().scene().playingBackground->color, ui().flashNormalColor);
}

TEST_F(PlusOneCrazyTime, PlayTimeIsStoredAndReportedAtOneSecondAndEveryTen) {
    // Must come before Open, because the first report is sent while the board is still dropping
    // in.
    engine::AppsFlyerClient::Get().init("test-key", "");
    Open();  // the board's drop-in takes 1.65 s: the first second is already reported
    EXPECT_TRUE(Reported("Timer_PlusOne|Times=1"));
    EXPECT_TRUE(Reported("AF:PlayTime_PlusOne_1"));
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_StatTimer"), 1);
    // Runs to 10.05 s on the play clock, whatever Open has used of it, so the tenth second has
    // just passed.
    Run(10.0f - gm().currModeStatTimer + 0.05f);
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_StatTimer"), 10);
    // This brings the clock to about 120 s. The number in the attribution event counts minutes
    // here, so 120 s gives the event ending in 2.
    Run(110.0f);  // two minutes: the attribution event for 2
    EXPECT_EQ(e.prefs().GetInt("CrazyTimeMode_1_StatTimer"), 120);
    EXPECT_TRUE(Reported("AF:PlayTime_PlusOne_2"));
    // Second 0 divides by ten as well, but must not be reported.
    EXPECT_FALSE(Reported("Timer_PlusOne|Times=0"));
}

}  // namespace
