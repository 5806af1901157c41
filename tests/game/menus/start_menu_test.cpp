// The start scene: first-run set-up in both languages, the carousel's arrows,
// entering a mode from the carousel and the grid (counted only when fresh),
// modes without a scene, and the server default mode.
#include <gtest/gtest.h>

#include "menu_fixture.hpp"
#include "menus/main_menu.hpp"
#include "platform/ui/image.hpp"

namespace {

using StartMenu = MenuFixture;

TEST_F(StartMenu, FirstStartStoresTheStartingValuesInBothLanguages) {
    struct Case {
        const char* lang;
        const char* modeName;
        const char* play;
        const char* logo;
        const char* best;
    };
    for (const Case& c : {Case{"en", "Match Two", "Play", "logoEN", "Best 0"},
                          Case{"zh", "配二", "开始", "logoCN", "最佳 0"}}) {
        SCOPED_TRACE(c.lang);
        // The fixture clears its state once per test, not per language. Erasing the settings and
        // the singleton here makes the second round a first start as well; otherwise the values
        // stored by the English round would be found and kept.
        prefs().DeleteAll();
        GlobalManager::ResetInstance();
        SetLanguage(c.lang);
        Load("Start");
        EXPECT_EQ(prefs().GetInt("Mode"), 2);
        EXPECT_EQ(prefs().GetInt("FirstEnterGame"), 1);
        EXPECT_EQ(prefs().GetInt("TotalPut"), 3);
        EXPECT_EQ(prefs().GetInt("TotalFreash"), 3);
        EXPECT_EQ(prefs().GetInt("TotalNextOne"), 3);
        EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::MatchTwo);
        EXPECT_EQ(TextOf("ModeTxt"), c.modeName);
        EXPECT_EQ(TextOf("PlayTxt"), c.play);
        EXPECT_TRUE(Shown(c.logo));
        // Mode 2 has a neighbour on either side, so both arrows must be live.
        EXPECT_TRUE(ButtonNamed("LeftToChooseMode").interactable);
        EXPECT_TRUE(ButtonNamed("RightToChooseMode").interactable);
        for (const char* t : {"MaxScoreTxt", "MaxNumberTxt", "CompleteTxt"}) {
            EXPECT_EQ(TextOf(t), "0") << t;
        }
        // Looks for the label below its own button instead of by name in the whole scene, where
        // Object would return the first object called that.
        EXPECT_EQ(Object("PlayMode2").Find("best")->GetComponent<engine::Text>()->text, c.best);
    }
}

TEST_F(StartMenu, ReturningPlayerKeepsStocksButGetsMissingNextOnes) {
    // This key marks the player as known, so the first-run set-up is skipped: a stock of 1 stays 1
    // and isn't raised to 3. TotalNextOne is left out on purpose, to show that a missing stock is
    // still filled in.
    prefs().SetInt("FirstEnterGame", 1);
    prefs().SetInt("TotalPut", 1);
    prefs().SetInt("Mode", 3);
    prefs().SetInt("Model3BestScore", 420);
    Load("Start");
    EXPECT_EQ(prefs().GetInt("TotalPut"), 1);
    EXPECT_EQ(prefs().GetInt("TotalNextOne"), 3);
    EXPECT_EQ(TextOf("ModeTxt"), "Add Three");
    EXPECT_EQ(TextOf("MaxScoreTxt"), "420");
    // Absent statistics are shown as 0 and stored.
    EXPECT_TRUE(prefs().HasKey("Model3PlayCount"));

    // Once the key exists its value counts as the player's own, and a further start must not
    // refill it.
    prefs().SetInt("TotalNextOne", 1);
    Load("Start");
    EXPECT_EQ(prefs().GetInt("TotalNextOne"), 1);
}

TEST_F(StartMenu, ArrowsStopAtBothEnds) {
    prefs().SetInt("FirstEnterGame", 1);
    prefs().SetInt("Mode", 2);
    Load("Start");
    Click("LeftToChooseMode");
    EXPECT_EQ(prefs().GetInt("Mode"), 1);
    EXPECT_EQ(TextOf("ModeTxt"), "Plus One");
    EXPECT_FALSE(ButtonNamed("LeftToChooseMode").interactable);
    // Calls the handler directly, past the disabled button, so the limit has to hold in the
    // handler itself and not just in the button's state.
    Main::Instance->LeftToChooseMode();  // even a forced press goes nowhere
    EXPECT_EQ(prefs().GetInt("Mode"), 1);

    // Four steps from mode 1 end at 5, the last mode with neighbours on both sides, so neither
    // arrow may be off yet.
    for (int i = 0; i < 4; ++i) Click("RightToChooseMode");
    EXPECT_EQ(prefs().GetInt("Mode"), 5);
    EXPECT_TRUE(ButtonNamed("LeftToChooseMode").interactable);
    EXPECT_TRUE(ButtonNamed("RightToChooseMode").interactable);
    Click("RightToChooseMode");
    EXPECT_EQ(TextOf("ModeTxt"), "2N");
    EXPECT_FALSE(ButtonNamed("RightToChooseMode").interactable);
    Main::Instance->RightToChooseMode();
    EXPECT_EQ(prefs().GetInt("Mode"), 6);

    // A stored 2N reopens with the right arrow off.
    Load("Start");
    EXPECT_FALSE(ButtonNamed("RightToChooseMode").interactable);
    EXPECT_TRUE(ButtonNamed("LeftToChooseMode").interactable);
}

TEST_F(StartMenu, DamagedStoredModeFallsBackToTheDefault) {
    prefs().SetInt("FirstEnterGame", 1);
    // Modes run from 1 to 6, so 9 names none. The default replaces it in the store as well as on
    // screen, and the next start finds a valid mode.
    prefs().SetInt("Mode", 9);
    Load("Start");
    EXPECT_EQ(prefs().GetInt("Mode"), 2);
    EXPECT_EQ(TextOf("ModeTxt"), "Match Two");
}

TEST_F(StartMenu, EnteringCountsFreshGamesOnly) {
    RegisterModeScene("Model1");
    prefs().SetInt("FirstEnterGame", 1);
    prefs().SetInt("Mode", 1);

    // A game in progress is resumed, not counted.
    prefs().SetInt("SaveModel1Panel", 1);
    Load("Start");
    Click("SkipPlayingScene");
    EXPECT_EQ(e.scenes().activeScene(), "Model1");
    EXPECT_EQ(prefs().GetInt("Model1PlayCount"), 0);
    // Asks for the key and not its value, because GetInt gives 0 for an absent key as well.
    // Resuming must not touch this counter at all.
    EXPECT_FALSE(prefs().HasKey("Count"));
    EXPECT_EQ(GlobalManager::interTiming, "MainStart");
    // Entries are counted apart from games: resuming raises this number too, and so it reaches 2
    // below while the play count is only 1.
    EXPECT_EQ(prefs().GetInt("EntryTimes_Mode01"), 1);

    prefs().SetInt("SaveModel1Panel", 0);
    Load("Start");
    Click("PlayMode1");
    EXPECT_EQ(e.scenes().activeScene(), "Model1");
    // With the saved flag at 0 the same mode starts a new game, and now both the mode's counter
    // and the overall one go up.
    EXPECT_EQ(prefs().GetInt("Model1PlayCount"), 1);
    EXPECT_EQ(prefs().GetInt("Count"), 1);
    EXPECT_EQ(prefs().GetInt("EntryTimes_Mode01"), 2);
}

TEST_F(StartMenu, GridButtonChoosesItsModeAndTwoModesShareTheirScene) {
    RegisterModeScene("OtherMode");
    prefs().SetInt("FirstEnterGame", 1);
    Load("Start");
    Click("PlayMode2N");
    EXPECT_EQ(e.scenes().activeScene(), "OtherMode");
    // The scene name is the same for Make Ten and 2N, so the selected mode and the stored 6 are
    // what tell the two apart.
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::TwoN);
    EXPECT_EQ(prefs().GetInt("Mode"), 6);
    EXPECT_EQ(prefs().GetInt("ModeTwonCount"), 1);
}

TEST_F(StartMenu, ModesWithoutASceneAreComingSoon) {
    RegisterModeScene("Model1");
    prefs().SetInt("FirstEnterGame", 1);
    prefs().SetInt("Mode", 2);
    Load("Start");
    // Only Model1 has a scene here. Match Two is therefore closed in two places: on its grid
    // button, and on the play button, which follows the stored mode 2.
    EXPECT_FALSE(ButtonNamed("PlayMode2").interactable);
    EXPECT_TRUE(Object("PlayMode2").Find("soon")->activeInHierarchy());
    EXPECT_FALSE(Object("PlayMode2").Find("best")->activeInHierarchy());
    EXPECT_TRUE(ButtonNamed("PlayMode1").interactable);
    EXPECT_FALSE(ButtonNamed("SkipPlayingScene").interactable);
    EXPECT_TRUE(Shown("ComingSoon"));
    // Click does nothing on a disabled button, so both attempts must leave the scene as it is and
    // the play count at 0.
    Click("PlayMode2");
    Click("SkipPlayingScene");
    EXPECT_EQ(e.scenes().activeScene(), "Start");
    EXPECT_EQ(prefs().GetInt("Model2PlayCount"), 0);

    // Stepping to a mode that exists makes the play button live.
    Click("LeftToChooseMode");
    EXPECT_TRUE(ButtonNamed("SkipPlayingScene").interactable);
    EXPECT_FALSE(Shown("ComingSoon"));

    // Once the scene exists the mode can be entered.
    RegisterModeScene("Model2");
    Load("Start");
    Click("PlayMode2");
    EXPECT_EQ(e.scenes().activeScene(), "Model2");
}

TEST_F(StartMenu, ServerDefaultModeAppliesOnlyToAFirstPlay) {
    Load("Start");
    ASSERT_TRUE(Main::IsFirstPlay());
    // The default arrives after the start scene is already up, so the caption and arrows have to
    // follow without a reload. Mode 1 is the left end, which turns the left arrow off.
    VelkoLib::Configuration::DefaultMode = 1;
    Main::ServerDefaultModeChanged();
    EXPECT_EQ(prefs().GetInt("Mode"), 1);
    EXPECT_EQ(TextOf("ModeTxt"), "Plus One");
    EXPECT_FALSE(ButtonNamed("LeftToChooseMode").interactable);

    // A single counted game in some mode is enough to end the first play. The count then goes back
    // to 0, so that the next check rests on the best score alone.
    prefs().SetInt("ModeTenCount", 1);
    EXPECT_FALSE(Main::IsFirstPlay());
    prefs().SetInt("ModeTenCount", 0);
    prefs().SetInt("Model2BestScore", 3);
    EXPECT_FALSE(Main::IsFirstPlay());
    // A later default no longer changes the shown mode.
    VelkoLib::Configuration::DefaultMode = 5;
    // The best score of 3 is still stored, so this is no longer a first play, and the mode stays
    // at 1 instead of moving to 5.
    Main::ServerDefaultModeChanged();
    EXPECT_EQ(TextOf("ModeTxt"), "Plus One");
    EXPECT_EQ(prefs().GetInt("Mode"), 1);
}

TEST_F(StartMenu, SettingsAndRateButtons) {
    Load("Start");
    Click("RateStar");  // no store address set: nothing opens
    EXPECT_TRUE(opened.empty());
    VelkoLib::Configuration::STORE_URL = "https://store.example/app";
    Click("RateStar");
    // Exactly one entry also proves that the earlier press, made without an address, recorded
    // nothing. It has to be an ASSERT because the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example/app");
    Click("SkipSettingScene");
    EXPECT_EQ(e.scenes().activeScene(), "Setting");
}

TEST_F(StartMenu, EntranceBringsTheGridIn) {
    Load("Start");
    engine::GameObject& first = Object("PlayMode1");
    // Load has run only two frames, so the button is still on its way in from the left. After 60
    // more, one second, it has to rest exactly at -155, the mirror of the right column's 155.
    EXPECT_LT(first.localPosition().x, -155.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(first.localPosition().x, -155.0f);
    EXPECT_FLOAT_EQ(Object("PlayMode2N").localPosition().x, 155.0f);
    EXPECT_FLOAT_EQ(Object("logoEN").localPosition().y, 456.0f);
    EXPECT_FLOAT_EQ(Object("RateStar").localPosition().y, -407.0f);
}

// The carousel and the grid are one picker: whichever way the mode is
// chosen, exactly its grid button wears the ring and the card's header takes
// its button's colour.
TEST_F(StartMenu, CarouselAndGridShowOneChosenMode) {
    prefs().SetInt("FirstEnterGame", 1);
    prefs().SetInt("Mode", 2);
    Load("Start");
    const char* buttons[] = {"PlayMode1", "PlayMode2",  "PlayMode3",
                             "PlayMode7", "PlayMode10", "PlayMode2N"};
    // Checks all six buttons, not just the chosen one, so a ring left behind on the previous
    // button fails too. Modes count from 1 and the array from 0: mode 2 is buttons[1], PlayMode2.
    // The array has to stay in the order of the modes.
    const auto expectChosen = [&](int mode) {
        for (int i = 0; i < 6; ++i) {
            // Every grid button has a child of this name, so it is looked up below the button; a
            // search of the whole scene would return the same first one each time.
            EXPECT_EQ(Object(buttons[i]).Find("Chosen")->activeSelf(), i + 1 == mode) << buttons[i];
        }
        const auto* header = Object("ModeHeader").GetComponent<engine::Image>();
        const auto* face = Object(buttons[mode - 1]).GetComponent<engine::Image>();
        EXPECT_EQ(header->color, face->color);
    };
    expectChosen(2);
    Click("RightToChooseMode");
    expectChosen(3);
    Click("LeftToChooseMode");
    Click("LeftToChooseMode");
    // Two steps left from mode 3 pass through 2 and end at 1, so the ring has moved in both
    // directions by now.
    expectChosen(1);
    // The server's default on a first play moves it too.
    prefs().DeleteAll();
    GlobalManager::ResetInstance();
    Load("Start");
    // With the settings erased the start scene falls back to mode 2, so the ring must have left
    // the first button.
    expectChosen(2);
}

TEST_F(StartMenu, CardGridAndPlayShareOneWidthAndCentre) {
    Load("Start");
    Frames(60);  // the entrance has landed
    // Returns the left and right edges of the named image on the canvas. They include the current
    // position, so measuring before the entrance has landed would give values still in motion.
    const auto span = [&](const char* name) {
        engine::Vec2 min, max;
        Object(name).GetComponent<engine::Image>()->CanvasRect(min, max);
        return std::pair{min.x, max.x};
    };
    const auto [cardLeft, cardRight] = span("ModeCard");
    // PlayMode1 stands in the left column and PlayMode2 in the right one, so these two edges are
    // the outer borders of the grid.
    EXPECT_FLOAT_EQ(cardLeft, span("PlayMode1").first);
    EXPECT_FLOAT_EQ(cardRight, span("PlayMode2").second);
    EXPECT_FLOAT_EQ(cardLeft, span("SkipPlayingScene").first);
    EXPECT_FLOAT_EQ(cardRight, span("SkipPlayingScene").second);
    // Edges that are equal but opposite put the middle at x = 0. As the grid and the play button
    // share both edges with the card, they are centred along with it.
    EXPECT_FLOAT_EQ(cardLeft, -cardRight);
}

}  // namespace
