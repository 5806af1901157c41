// The end scene: values and badge, score font size, the rating prompt's
// cycle, play again (counted) and home, and the Add Three reset.
#include <gtest/gtest.h>

#include "menu_fixture.hpp"
#include "menus/end_ui_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/ui/image.hpp"

namespace {

class EndScreen : public MenuFixture {
  protected:
    // Puts the mode, score and best in place first and loads the end scene last, because the scene
    // takes its texts from them while it loads. The mode must be one that KeysOf has keys for,
    // since the result is used unchecked. Best is stored as given and not raised to the score, so
    // a test decides for itself whether the two are equal.
    void Finish(GlobalManager::Mode mode, int score, int best) {
        GlobalManager::Instance().SelectMode = mode;
        const auto* keys = GlobalManager::KeysOf(mode);
        prefs().SetInt(keys->Score, score);
        prefs().SetInt(keys->Best, best);
        Load("End");
    }
    // Long enough for the score to land and the rating prompt to follow.
    void SeeTheScore() { Frames(static_cast<int>(EndUIManager::kRatingPromptDelay * 60.0f) + 2); }
};

TEST_F(EndScreen, ShowsTheGameAndMarksANewBest) {
    prefs().SetInt("Model1MaxNum", 9);
    prefs().SetInt("Model1PlayCount", 4);
    // Score equals best, which is what the badge goes by. One million is also the first score at
    // font size 85; 999,999 further down is the last one at 95 and, being one below the best,
    // hides the badge.
    Finish(GlobalManager::Mode::PlusOne, 1'000'000, 1'000'000);
    EXPECT_EQ(TextOf("ScoreTxt"), "1000000");
    EXPECT_EQ(TextOf("BestTxt"), "1000000");
    EXPECT_EQ(TextOf("MaxNumTxt"), "9");
    EXPECT_EQ(TextOf("CountTxt"), "4");
    EXPECT_EQ(TextOf("OverTxt"), "Game Over");
    EXPECT_TRUE(Shown("New"));
    EXPECT_EQ(Object("ScoreTxt").GetComponent<engine::Text>()->fontSize, 85);
    EXPECT_EQ(Object("New").GetComponent<engine::Image>()->sprite, "Sprites/English/new");
    // The round badge keeps its proportions in either language.
    const auto* badge = Object("New").GetComponent<engine::Image>();
    EXPECT_TRUE(badge->preserveAspect || badge->size.x == badge->size.y);
    EXPECT_TRUE(Shown("MaxEn"));
    EXPECT_FALSE(Shown("MaxCh"));

    Finish(GlobalManager::Mode::PlusOne, 999'999, 1'000'000);
    EXPECT_FALSE(Shown("New"));
    EXPECT_EQ(Object("ScoreTxt").GetComponent<engine::Text>()->fontSize, 95);
}

TEST_F(EndScreen, ReportsTheScoreOfTheFinishedMode) {
    std::vector<engine::AnalyticsEvent> events;
    // The observer has to exist before Finish, because the score is reported while the end scene
    // loads. It writes into events by reference, so events is declared first and is destroyed
    // after it.
    engine::AnalyticsObserver observer([&](const engine::AnalyticsEvent& ev) {
        if (ev.service == "talkingdata") events.push_back(ev);
    });
    Finish(GlobalManager::Mode::MatchTwo, 1234, 5000);
    // This has to be an ASSERT: the next lines index the first event, which would be out of range
    // if none had arrived.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, "Score_Mode02");
    EXPECT_EQ(events[0].parameters.at("Score"), "1234");
}

TEST_F(EndScreen, ChineseLabels) {
    GlobalManager::Instance().Language = 1;
    Finish(GlobalManager::Mode::MatchTwo, 10, 20);
    EXPECT_EQ(TextOf("OverTxt"), "游戏结束");
    EXPECT_EQ(TextOf("AgainTxt"), "重试");
    EXPECT_EQ(TextOf("BestLanguageTxt"), "最佳");
    EXPECT_TRUE(Shown("CountCn"));
    EXPECT_FALSE(Shown("CountEn"));
    // The badge is hidden here, as 10 is not the best of 20, yet its sprite must already match the
    // language. Object also finds hidden objects, so it can be read.
    EXPECT_EQ(Object("New").GetComponent<engine::Image>()->sprite, "Sprites/Chinese/new");
}

TEST_F(EndScreen, RatingPromptCycle) {
    // PressAgain needs a scene to go to for Match Two, and this empty one is enough for the game
    // to be counted.
    RegisterModeScene("Model2");
    prefs().SetInt("Count", 4);
    Finish(GlobalManager::Mode::MatchTwo, 1, 5);
    EXPECT_FALSE(Shown("CommentPanel"));

    Click("PressAgain");  // the fifth game started
    EXPECT_EQ(prefs().GetInt("Count"), 5);
    // A plain Load is enough from here on: the mode, score and best stored by Finish are still in
    // place, and only the count matters.
    Load("End");
    SeeTheScore();
    EXPECT_TRUE(Shown("CommentPanel"));
    Click("PressNotComment");
    EXPECT_FALSE(Shown("CommentPanel"));
    // Declining starts the count over, so the prompt stays away until more than four further games
    // have been counted.
    EXPECT_EQ(prefs().GetInt("Count"), 0);

    // Five more games bring it back; agreeing ends it for good.
    prefs().SetInt("Count", 5);
    VelkoLib::Configuration::STORE_URL = "https://store.example/app";
    Load("End");
    SeeTheScore();
    ASSERT_TRUE(Shown("CommentPanel"));
    Click("PressComment");
    EXPECT_FALSE(Shown("CommentPanel"));
    EXPECT_EQ(prefs().GetInt("ShowComment"), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    // The count of 50 would be more than enough, so only the stored ShowComment can be keeping the
    // prompt away.
    prefs().SetInt("Count", 50);
    Load("End");
    SeeTheScore();
    EXPECT_FALSE(Shown("CommentPanel"));
}

TEST_F(EndScreen, TheRatingPromptWaitsUntilTheScoreHasLanded) {
    // Six games satisfy the prompt's condition, which leaves its delay as the only reason for it
    // to be hidden in the checks below.
    prefs().SetInt("Count", 6);
    Finish(GlobalManager::Mode::PlusOne, 120, 300);
    // The score is there from the first frame, growing into place.
    EXPECT_EQ(TextOf("ScoreTxt"), "120");
    EXPECT_LT(Object("ScoreTxt").localScale().x, 1.0f);
    EXPECT_FALSE(Shown("CommentPanel"));
    // Seconds become frames at 60 per second. The cast drops any fraction, and the extra frame
    // makes up for it, so the growth is surely over.
    Frames(static_cast<int>(EndUIManager::kScoreLandingSeconds * 60.0f) + 1);
    EXPECT_FLOAT_EQ(Object("ScoreTxt").localScale().x, 1.0f);
    EXPECT_FALSE(Shown("CommentPanel"));
    SeeTheScore();
    EXPECT_TRUE(Shown("CommentPanel"));

    // Leaving before it shows leaves nothing behind.
    Load("End");
    Click("PressHome");
    // Runs past the moment at which the prompt was due. A delayed call left over from the end
    // scene would now act on objects that are gone.
    SeeTheScore();
    EXPECT_EQ(e.scenes().activeScene(), "Start");
}

TEST_F(EndScreen, ValuesUseTheValueSizeAndLongNumbersStepDown) {
    struct Case {
        int best;
        int largest;
        int bestSize;
        int largestSize;
    };
    // The steps of the records' sizes, carried from 80 and 38 onto 40.
    const Case cases[] = {
        {99'999, 9, 40, 40}, {1'000'000, 100'000, 33, 34}, {123'456'789, 10'000'000, 27, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        // Finish loads the scene, so the largest number has to be stored before it. Each round
        // reloads the scene and its texts get their sizes anew.
        prefs().SetInt("Model1MaxNum", c.largest);
        Finish(GlobalManager::Mode::PlusOne, 1, c.best);
        EXPECT_EQ(Object("BestTxt").GetComponent<engine::Text>()->fontSize, c.bestSize);
        EXPECT_EQ(Object("MaxNumTxt").GetComponent<engine::Text>()->fontSize, c.largestSize);
        // The game count remains short in these cases and keeps the full size of 40, even while
        // its neighbours step down to 27 and 26.
        EXPECT_EQ(Object("CountTxt").GetComponent<engine::Text>()->fontSize, 40);
    }
}

TEST_F(EndScreen, AgainCountsAndReloadsTheModeHomeGoesToStart) {
    RegisterModeScene("OtherMode");
    prefs().SetInt("ModeTenCount", 2);
    Finish(GlobalManager::Mode::MakeTen, 30, 40);
    Click("PressAgain");
    EXPECT_EQ(e.scenes().activeScene(), "OtherMode");
    // Make Ten shares this scene with 2N, so the scene name alone doesn't tell which game runs.
    // The selected mode has to survive the change.
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::MakeTen);
    EXPECT_EQ(prefs().GetInt("ModeTenCount"), 3);
    // Two counters rise together: the mode's own goes from 2 to 3, and the one behind the rating
    // prompt starts from nothing and becomes 1.
    EXPECT_EQ(prefs().GetInt("Count"), 1);
    EXPECT_EQ(GlobalManager::interTiming, "EndPressAgain");
    EXPECT_EQ(prefs().GetInt("EntryTimes_Mode10"), 1);

    Load("End");
    Click("PressHome");
    EXPECT_EQ(e.scenes().activeScene(), "Start");
}

TEST_F(EndScreen, AddThreeStartsItsNextGameFresh) {
    prefs().SetInt("Model3PutoffCount", 0);
    prefs().SetInt("Model3FreashCount", 1);
    prefs().SetInt("CrazyTimeMode_3_RoundScore", 77);
    Finish(GlobalManager::Mode::AddThree, 300, 500);
    // The screen still shows 300 although the stored score is already 0. The scene therefore has
    // to read the score before it resets the mode's values; the other way round the player would
    // see 0.
    EXPECT_EQ(TextOf("ScoreTxt"), "300");
    EXPECT_EQ(prefs().GetInt("Model3Score"), 0);
    EXPECT_EQ(prefs().GetInt("Model3PutoffCount"), 2);
    EXPECT_EQ(prefs().GetInt("Model3FreashCount"), 2);
    EXPECT_EQ(prefs().GetInt("CrazyTimeMode_3_RoundScore"), 0);
}

}  // namespace
