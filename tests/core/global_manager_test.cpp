// Game state: the stored-key vocabulary, mode entry and play-time analytics,
// the tutorial check and the questions routed to the active mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "core_fixture.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/ui/canvas.hpp"

namespace core_test {
namespace {

using Mode = GlobalManager::Mode;

// The expected keys are spelled out as literals, so a key changed in the table fails here.
// Renaming one would leave values stored under the old name out of reach.
TEST(GlobalManagerKeys, PerModeTableHoldsTheStoredKeys) {
    struct Row {
        Mode mode;
        // Fourteen strings, compared position by position with the list built from ModeKeys below,
        // so both must keep the same order. The name has to stay last, because the loop reads it
        // with back().
        std::vector<std::string>
            keys;  // Best … Freash, RoundScore, RoundNum, StatTimer, File, Index, Name
    };
    // The numbers in a row do not follow one scheme. MergeSeven has 4 in its CrazyTimeMode keys
    // but 07 as index and panel7.json as file; TwoN has 6, 20 and panel2N.json. None of them can
    // be derived from another.
    const std::vector<Row> want = {
        {Mode::PlusOne,
         {"Model1BestScore", "Model1Score", "Model1MaxNum", "SaveModel1Panel", "Model1PlayCount",
          "FirstEnterModel1", "Model1PutoffCount", "Model1FreashCount",
          "CrazyTimeMode_1_RoundScore", "CrazyTimeMode_1_RoundNum", "CrazyTimeMode_1_StatTimer",
          "panel1.json", "01", "PlusOne"}},
        {Mode::MatchTwo,
         {"Model2BestScore", "Model2Score", "Model2MaxNum", "SaveModel2Panel", "Model2PlayCount",
          "FirstEnterModel2", "Model2PutoffCount", "Model2FreashCount",
          "CrazyTimeMode_2_RoundScore", "CrazyTimeMode_2_RoundNum", "CrazyTimeMode_2_StatTimer",
          "panel2.json", "02", "MatchTwo"}},
        {Mode::AddThree,
         {"Model3BestScore", "Model3Score", "Model3MaxNum", "SaveModel3Panel", "Model3PlayCount",
          "FirstEnterModel3", "Model3PutoffCount", "Model3FreashCount",
          "CrazyTimeMode_3_RoundScore", "CrazyTimeMode_3_RoundNum", "CrazyTimeMode_3_StatTimer",
          "panel3.json", "03", "AddThree"}},
        {Mode::MergeSeven,
         {"ModeSevenBest", "ModeSevenScore", "ModeSevenNumber", "ModeSevenInit", "ModeSevenCount",
          "ModeSevenFirst", "ModeSevenSccior", "ModeSevenFreash", "CrazyTimeMode_4_RoundScore",
          "CrazyTimeMode_4_RoundNum", "CrazyTimeMode_4_StatTimer", "panel7.json", "07",
          "MergeSeven"}},
        {Mode::MakeTen,
         {"ModeTenBest", "ModeTenScore", "ModeTenNumber", "ModeTenInit", "ModeTenCount",
          "ModeTenFirst", "ModeTenSccior", "ModeTenFreash", "CrazyTimeMode_5_RoundScore",
          "CrazyTimeMode_5_RoundNum", "CrazyTimeMode_5_StatTimer", "panel10.json", "10",
          "MakeTen"}},
        {Mode::TwoN,
         {"ModeTwonBest", "ModeTwonScore", "ModeTwonNumber", "ModeTwonInit", "ModeTwonCount",
          "ModeTwonFirst", "ModeTwonSccior", "ModeTwonFreash", "CrazyTimeMode_6_RoundScore",
          "CrazyTimeMode_6_RoundNum", "CrazyTimeMode_6_StatTimer", "panel2N.json", "20", "TwoN"}},
    };
    for (const Row& row : want) {
        const GlobalManager::ModeKeys* k = GlobalManager::KeysOf(row.mode);
        // An assertion that ends the test, since the pointer is dereferenced right after it.
        ASSERT_NE(k, nullptr);
        const std::vector<std::string> got = {
            k->Best,   k->Score,      k->Number,   k->Init,      k->Count, k->First, k->Sccior,
            k->Freash, k->RoundScore, k->RoundNum, k->StatTimer, k->File,  k->Index, k->Name};
        EXPECT_EQ(got, row.keys) << row.keys.back();
        EXPECT_EQ(GlobalManager::ModeName(row.mode), row.keys.back());
        EXPECT_EQ(GlobalManager::ModeFromName(row.keys.back()), row.mode);
    }
    // None has no keys but still has a name, so a caller of KeysOf must check for null even when
    // ModeName gives a usable text.
    EXPECT_EQ(GlobalManager::KeysOf(Mode::None), nullptr);
    EXPECT_EQ(GlobalManager::ModeName(Mode::None), "None");
    // The name look-up is case-sensitive: "PlusOne" is found, "plusone" gives an empty optional.
    EXPECT_EQ(GlobalManager::ModeFromName("plusone"), std::nullopt);
}

TEST(GlobalManagerKeys, GameWideKeysAndEnumerationValues) {
    // Slot 0 of CrazyTimeRoundScore has a key of its own, although the per-mode keys above start
    // at 1 with PlusOne.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {GlobalManager::mode, "Mode"},
        {GlobalManager::First, "FirstEnterGame"},
        {GlobalManager::Sccior, "TotalPut"},
        {GlobalManager::Freash, "TotalFreash"},
        {GlobalManager::NextOne, "TotalNextOne"},
        {GlobalManager::Count, "Count"},
        {GlobalManager::Music, "Sound"},
        {GlobalManager::ShowComment, "ShowComment"},
        {GlobalManager::WatchVideoToGetTools, "VideoTimeAboutFreash"},
        {GlobalManager::WatchVideoToRevival, "WatchCount"},
        {GlobalManager::End, "End"},
        {GlobalManager::RealEnd, "RealEnd"},
        {GlobalManager::StayRevival, "StayRevive"},
        {GlobalManager::ModeOneHealth, "Model1Health"},
        {GlobalManager::AppleReview, "AppleReview"},
        {GlobalManager::ModeSevenNextOne, "ModeSevenNextOne"},
        {GlobalManager::CrazyTimeRoundScore[0], "CrazyTimeMode_0_RoundScore"},
    };
    for (const auto& [got, want] : keys) EXPECT_EQ(got, want);
    // The modes start at 1 and None comes after them as 7, so a zero value is not a mode. The mode
    // table test counts on this when it expects row k to hold mode k + 1.
    EXPECT_EQ(static_cast<int>(Mode::PlusOne), 1);
    EXPECT_EQ(static_cast<int>(Mode::TwoN), 6);
    EXPECT_EQ(static_cast<int>(Mode::None), 7);
    EXPECT_EQ(static_cast<int>(GlobalManager::ToolSelect::Sccior), 0);
    EXPECT_EQ(static_cast<int>(GlobalManager::ToolSelect::None), 3);
    EXPECT_EQ(static_cast<int>(GlobalManager::ModeSevenFreashCount::None), 2);
}

class GlobalManagerTest : public CoreTest {};

TEST_F(GlobalManagerTest, FreshInstanceHasItsInitialValues) {
    // The fixture's constructor has just reset the singleton, so these are the values a new
    // instance starts with and not leftovers of an earlier test.
    GlobalManager& g = GlobalManager::Instance();
    EXPECT_EQ(g.SelectMode, Mode::None);
    EXPECT_EQ(g.SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_EQ(g.sevenfreash, GlobalManager::ModeSevenFreashCount::None);
    EXPECT_EQ(g.MainUIFontSize, 80);
    EXPECT_EQ(g.PlayUIFontSize, 58);
    EXPECT_FLOAT_EQ(g.ChessUIScale, 0.12f);
    EXPECT_FALSE(g.CanPressUI);
    EXPECT_EQ(g.CrazyTimeTime, 0.0f);
    // Repeated calls give the same object, which is why the tests can keep the reference g for
    // their whole length.
    EXPECT_EQ(&g, &GlobalManager::Instance());
}

TEST_F(GlobalManagerTest, TutorialDoneOnlyWhenTheModesKeyIsExactlyOne) {
    GlobalManager& g = GlobalManager::Instance();
    // Nothing is stored yet in this test's fresh engine, so an absent key counts as a tutorial not
    // done, whichever mode is selected.
    for (const auto& entry : mode_table::kModes) {
        g.SelectMode = entry.mode;
        EXPECT_FALSE(g.IsTotorialDone()) << entry.keys.Name;
    }
    g.SelectMode = Mode::MergeSeven;
    // The value 2 tells "exactly one" apart from "not zero": a check for any non-zero value would
    // pass with 1 and fail here.
    prefs().SetInt("ModeSevenFirst", 2);
    EXPECT_FALSE(g.IsTotorialDone());
    prefs().SetInt("ModeSevenFirst", 1);
    EXPECT_TRUE(g.IsTotorialDone());
    // ModeSevenFirst still holds 1, so the false answer comes from having no mode selected.
    g.SelectMode = Mode::None;
    EXPECT_FALSE(g.IsTotorialDone());
}

TEST_F(GlobalManagerTest, ModeEntryCountsEveryEntry) {
    EventLog log;
    // One entry sends two events, the mode's index first and then the raised count. The count is
    // stored, so the second call continues from 1 and reports 2.
    GlobalManager::ModeEntryTrack("01");
    EXPECT_EQ(prefs().GetInt("EntryTimes_Mode01"), 1);
    GlobalManager::ModeEntryTrack("01");
    EXPECT_EQ(prefs().GetInt("EntryTimes_Mode01"), 2);
    const std::vector<std::string> want = {
        "talkingdata:EntryMode=01", "talkingdata:EntryTimes_Mode01=1", "talkingdata:EntryMode=01",
        "talkingdata:EntryTimes_Mode01=2"};
    EXPECT_EQ(log.Summary(), want);
    // Summary leaves labels out, so the label of the count event, second in the log, is checked on
    // its own.
    EXPECT_EQ(log.events[1].label, "Times");
}

// A count at the limit stays there instead of wrapping to a negative one.
TEST_F(GlobalManagerTest, ModeEntryCountStopsAtTheLargestStoredValue) {
    struct Case {
        std::int32_t stored;
        std::int32_t expected;
    };
    // One below the limit still counts up to 2147483647, and the limit itself stays put. A stored
    // -1 becomes 0 by the ordinary step of one, so negative counts are not treated specially.
    const Case cases[] = {{2147483646, 2147483647}, {2147483647, 2147483647}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs().SetInt("EntryTimes_Mode01", c.stored);
        GlobalManager::ModeEntryTrack("01");
        EXPECT_EQ(prefs().GetInt("EntryTimes_Mode01"), c.expected);
    }
}

TEST_F(GlobalManagerTest, StatTimerReportSendsTheEventsOfItsCases) {
    engine::AppsFlyerClient::Get().init("key", "AppsFlyerTrackerCallbacks");
    struct Case {
        Mode mode;
        int seconds;
        bool isOver;
        std::vector<std::string> events;
    };
    // Seconds become minutes by whole division: 300 gives 5, and a finished game of 59 seconds
    // reports 0. While a game runs, the two services pick different minutes: 120 goes to appsflyer
    // alone, 1500 (25 minutes) to talkingdata alone, 1800 to both. Times between whole minutes, 61
    // and 310, send nothing, yet a single second is reported to both as 1. With isOver set, the
    // one event is Over_ with the minutes, even at 59 seconds.
    const std::vector<Case> cases = {
        {Mode::PlusOne, 120, false, {"appsflyer:PlayTime_PlusOne_2=1"}},
        {Mode::PlusOne,
         300,
         false,
         {"talkingdata:Timer_PlusOne=5", "appsflyer:PlayTime_PlusOne_5=1"}},
        {Mode::PlusOne, 1500, false, {"talkingdata:Timer_PlusOne=25"}},
        {Mode::PlusOne,
         1800,
         false,
         {"talkingdata:Timer_PlusOne=30", "appsflyer:PlayTime_PlusOne_30=1"}},
        {Mode::PlusOne, 3600, false, {"talkingdata:Timer_PlusOne=60"}},
        {Mode::PlusOne, 61, false, {}},
        {Mode::PlusOne, 310, false, {}},
        {Mode::TwoN, 1, false, {"talkingdata:Timer_TwoN=1", "appsflyer:PlayTime_TwoN_1=1"}},
        {Mode::MatchTwo, 0, false, {"talkingdata:Timer_MatchTwo=0"}},
        {Mode::MergeSeven, 59, true, {"talkingdata:Over_MergeSeven=0"}},
        {Mode::MakeTen, 600, true, {"talkingdata:Over_MakeTen=10"}},
    };
    for (const Case& c : cases) {
        // A new log for each case, so the summary holds the events of that report alone.
        EventLog log;
        GlobalManager::StatTimerReport(c.mode, c.seconds, c.isOver);
        EXPECT_EQ(log.Summary(), c.events) << GlobalManager::ModeName(c.mode) << " " << c.seconds;
    }
}

TEST_F(GlobalManagerTest, StatTimerGetterStoresZeroUnderAnAbsentKey) {
    // This has to be asked before the first GetStatTimer, because the getter itself writes the key
    // when it is missing.
    EXPECT_FALSE(prefs().HasKey("CrazyTimeMode_3_StatTimer"));
    EXPECT_EQ(GlobalManager::GetStatTimer(Mode::AddThree), 0);
    EXPECT_TRUE(prefs().HasKey("CrazyTimeMode_3_StatTimer"));
    GlobalManager::SaveStatTimer(Mode::AddThree, 70);
    EXPECT_EQ(GlobalManager::GetStatTimer(Mode::AddThree), 70);
}

TEST_F(GlobalManagerTest, VideoRewardAndPropUseGoThroughTheFacade) {
    EventLog log;
    GlobalManager::TrackVideoReward("Relive_01");
    GlobalManager::TrackUseProp("Sccior_02");
    const std::vector<std::string> want = {"talkingdata:WatchRewardVideo=Relive_01",
                                           "talkingdata:UseProp=Sccior_02"};
    EXPECT_EQ(log.Summary(), want);
}

// A mode that counts what it is asked.
struct FakeMode : PlayMode {
    int stops = 0;
    // Both answers start as true, so a false result below shows that the fake was not asked.
    bool over = true;
    bool cutting = true;
    void InitPanel() override {}
    const ChessGrid* Board() const override { return nullptr; }
    void StopComboParticle() override { ++stops; }
    bool IsGameOver() const override { return over; }
    bool IsSccioring() const override { return cutting; }
};

TEST_F(GlobalManagerTest, ModeQuestionsGoToTheRegisteredMode) {
    GlobalManager& g = GlobalManager::Instance();
    // Declared outside the block so that its counter can still be read once the registration has
    // ended.
    FakeMode fake;
    {
        PlayModeRegistration registration;
        registration.Register(fake);
        // A mode is registered here, but with None selected the call is dropped and both questions
        // answer false.
        g.SelectMode = Mode::None;
        g.StopComboParticle();
        EXPECT_EQ(fake.stops, 0);
        EXPECT_FALSE(g.IsGameOver());
        EXPECT_FALSE(g.IsSccioring());

        g.SelectMode = Mode::MatchTwo;
        g.StopComboParticle();
        EXPECT_EQ(fake.stops, 1);
        EXPECT_TRUE(g.IsGameOver());
        EXPECT_TRUE(g.IsSccioring());
    }
    // Gone with its scene: nothing to ask.
    g.StopComboParticle();
    // SelectMode is still MatchTwo, so it is the ended registration that keeps the call from the
    // fake.
    EXPECT_EQ(fake.stops, 1);
    EXPECT_FALSE(g.IsGameOver());
    EXPECT_FALSE(g.IsSccioring());
}

TEST_F(GlobalManagerTest, PlusOneIsOverOnlyAfterGameOverWithInputOff) {
    GlobalManager& g = GlobalManager::Instance();
    FakeMode fake;  // its answer is not the Plus One rule
    // Declared after the fake and so destroyed before it; the registration never outlives the mode
    // it refers to.
    PlayModeRegistration registration;
    registration.Register(fake);
    g.SelectMode = Mode::PlusOne;
    // Both conditions are needed: the flag with input still on is not over, the flag with input
    // off is, and input off without the flag is not.
    g.gameOver4CrazyTime = true;
    g.CanPressUI = true;
    EXPECT_FALSE(g.IsGameOver());
    g.CanPressUI = false;
    EXPECT_TRUE(g.IsGameOver());
    g.gameOver4CrazyTime = false;
    EXPECT_FALSE(g.IsGameOver());
}

TEST_F(GlobalManagerTest, ContinueBreakWhileTheWelcomeBackPanelShows) {
    EXPECT_FALSE(GlobalManager::IsContinueBreak());
    // The states are built up one at a time: no VelkoUI, VelkoUI without its panel, an inactive
    // panel, then an active one. The missing objects must give false, not a failure.
    engine::GameObject& ui = e.CreateObject("VelkoUI");
    EXPECT_FALSE(GlobalManager::IsContinueBreak());
    engine::GameObject& panel = e.CreateObject("Continue_panel", &ui);
    panel.SetActive(false);
    EXPECT_FALSE(GlobalManager::IsContinueBreak());
    panel.SetActive(true);
    EXPECT_TRUE(GlobalManager::IsContinueBreak());
}

// A play screen as the Crazy Time offer sees it; the counts outlive it.
struct OfferScreen : engine::Component {
    void ShowCrazyTimerPanel() { ++*shown; }
    void OnCrazyTimeOfferScheduled() { ++*scheduled; }
    // Both pointers are null until screenOn sets them, and the two methods dereference them
    // unchecked, so set them before handing the screen to CrazyTimeShowCheck.
    int* shown = nullptr;
    int* scheduled = nullptr;
};

TEST_F(GlobalManagerTest, CrazyTimeOfferReachesOnlyAScreenThatStillExists) {
    GlobalManager& g = GlobalManager::Instance();
    g.CrazyTimeReset(Mode::PlusOne);
    // Saving the round score at its limit right after the reset makes the offer due.
    GlobalManager::SaveCrazyTimeRoundScore(Mode::PlusOne,
                                           GlobalManager::GetCrazyTimeRoundLimit(Mode::PlusOne));
    int shown = 0;
    int scheduled = 0;
    auto screenOn = [&](engine::GameObject& object) -> OfferScreen& {
        OfferScreen& screen = object.AddComponent<OfferScreen>();
        screen.shown = &shown;
        screen.scheduled = &scheduled;
        return screen;
    };

    OfferScreen& kept = screenOn(e.CreateObject("Kept"));
    // The screen is told of the schedule inside this call, before a frame has run; the panel
    // follows after the delay. Step(0.2f) runs 12 frames, twice the 6 that 0.1 seconds take.
    EXPECT_TRUE(g.CrazyTimeShowCheck(Mode::PlusOne, kept, 0.1f));
    EXPECT_EQ(scheduled, 1);
    Step(0.2f);
    EXPECT_EQ(shown, 1);

    engine::GameObject& goneObject = e.CreateObject("Gone");
    EXPECT_TRUE(g.CrazyTimeShowCheck(Mode::PlusOne, screenOn(goneObject), 0.1f));
    EXPECT_EQ(scheduled, 2);
    // Destroyed while its offer is still waiting, so the delay runs out with no screen left to
    // call.
    e.Destroy(goneObject);
    Step(0.2f);
    // The pending flag is cleared although no panel was shown; the count of 1 below is still that
    // of the first screen.
    EXPECT_FALSE(g.crazyTimeOfferPending);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace core_test
