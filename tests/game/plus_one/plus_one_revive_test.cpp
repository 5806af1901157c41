// The end of a Plus One game: the run-out without a video (straight to the
// closing animation, its waves and the end screen), the revive offer kept
// across a scene reload with its countdown, decline, the revive itself and
// the run-out after it, and restart clearing the end flags.
#include "platform/engine/touch_area.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/ui/text.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

// Puts the stored state of an open revive offer (health gone, offer shown).
void OfferOpen(engine::SettingsStore& p) {
    p.SetInt("Model1Health", 0);
    p.SetInt("StayRevive", 1);
    p.SetInt("RealEnd", 0);
    p.SetInt("WatchCount", 0);
    p.SetInt("End", 1);
}

int BoardSum(const Rows& rows) {
    int sum = 0;
    for (const auto& row : rows)
        for (int n : row) sum += n;
    return sum;
}

// Closing-animation texts on screen (they are scene roots, tile texts are not).
int ShownTexts(engine::Engine& e, const std::string& text) {
    int n = 0;
    for (auto* t : e.FindObjectsOfType<engine::TextMesh>()) {
        n += t->text == text && t->gameObject().parent() == nullptr;
    }
    return n;
}

TEST_F(PlusOneScene, RunOutWithoutVideoEndsTheGameThroughTheClosingAnimation) {
    Rows rows = Checker();
    PrepareSavedGame(rows, 1, 100);
    prefs().SetInt("Model1BestScore", 120);
    Enter();
    Tap(1, 0);  // 5 → 6, no merge: the last point of health
    rows[0][1] = 6;
    EXPECT_EQ(prefs().GetInt("Model1Health"), 0);
    EXPECT_EQ(prefs().GetInt("WatchCount"), 0);  // taken over in the same frame
    EXPECT_EQ(prefs().GetInt("End"), 1);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));  // no video: no offer
    EXPECT_EQ(prefs().GetInt("StayRevive"), 0);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    const int final = 100 + BoardSum(rows);
    EXPECT_EQ(prefs().GetInt("Model1Score"), final);
    EXPECT_EQ(prefs().GetInt("Model1BestScore"), final);
    EXPECT_FALSE(global().CanPressUI);
    EXPECT_FALSE(ctrl().TouchEnabled());
    // One wave per distinct number, smallest first, 0.5 s apart: 1, 5, 6.
    Seconds(0.3f);
    EXPECT_EQ(ShownTexts(e, "1"), 13);
    EXPECT_EQ(ShownTexts(e, "5"), 0);
    Seconds(0.5f);
    EXPECT_EQ(ShownTexts(e, "5"), 11);
    Seconds(0.5f);
    EXPECT_EQ(ShownTexts(e, "6"), 1);
    // The last text lands at 1.0 + 0.7 s; the end screen follows 0.5 s later.
    Seconds(0.5f);
    EXPECT_EQ(ui().scene().ScoreTxt->text, std::to_string(final));
    EXPECT_EQ(SceneName(), "Model1");
    Seconds(0.5f);
    EXPECT_EQ(SceneName(), "End");
}

TEST_F(PlusOneScene, OfferSurvivesAReloadAndItsCountdownEndsTheGame) {
    const Rows rows = Checker();
    PrepareSavedGame(rows, 0, 40);
    OfferOpen(prefs());
    Enter();
    EXPECT_TRUE(Active("Canvas/Watch_panel"));
    EXPECT_FALSE(Active("OneInitManager"));
    EXPECT_FALSE(Active("OneCtrlManager"));
    EXPECT_EQ(ui().oneScene().RevivalTimeTxt->text,
              std::to_string(plus_one::kReviveCountdownSeconds));
    Seconds(1.05f);
    EXPECT_EQ(ui().oneScene().RevivalTimeTxt->text,
              std::to_string(plus_one::kReviveCountdownSeconds - 1));
    // No video: the watch button only says so, the countdown goes on.
    ui().WatchVideoForRevival();
    EXPECT_TRUE(Active("Canvas/PopUp"));
    EXPECT_TRUE(Active("Canvas/Watch_panel"));
    Seconds(static_cast<float>(plus_one::kReviveCountdownSeconds) - 0.5f);
    EXPECT_EQ(ui().oneScene().RevivalTimeTxt->text, "0");
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
    Seconds(1.0f);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("StayRevive"), 0);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    // The board was built for the final count even though the offer hid it.
    EXPECT_EQ(prefs().GetInt("Model1Score"), 40 + BoardSum(rows));
    Seconds(3.0f);
    EXPECT_EQ(SceneName(), "End");
}

TEST_F(PlusOneScene, OfferLeavesAboutTenSecondsToDecide) {
    PrepareSavedGame(Checker(), 0, 0);
    OfferOpen(prefs());
    Enter();
    Seconds(10.0f);
    EXPECT_TRUE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
    Seconds(1.5f);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
}

TEST_F(PlusOneScene, DeclineEndsTheGame) {
    PrepareSavedGame(Checker(), 0, 0);
    OfferOpen(prefs());
    Enter();
    ui().NotWatchVideoBtn();
    Frames(2);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    EXPECT_FALSE(ui().IsInvoking("CountWatchTime"));
    Seconds(2.5f);
    EXPECT_EQ(SceneName(), "End");
}

TEST_F(PlusOneScene, ReviveRestoresHealthOnceAndTheNextRunOutEnds) {
    PrepareSavedGame(Checker(), 0, 0);
    OfferOpen(prefs());
    Enter();
    ui().RevivalVideoShow();  // the reward of the video
    Frames(2);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
    EXPECT_EQ(prefs().GetInt("RealEnd"), 1);
    EXPECT_EQ(prefs().GetInt("StayRevive"), 0);
    EXPECT_TRUE(global().CanPressUI);
    ASSERT_TRUE(ctrl().TouchEnabled());
    EXPECT_EQ(Number(0, 0), 1);  // the same board
    for (int k = 0; k < 5; ++k) {
        Tap(1, 0);  // 5 → 6 → 7 …, never a merge among the 1s
        Frames(1);
    }
    EXPECT_EQ(prefs().GetInt("Model1Health"), 0);
    EXPECT_FALSE(Active("Canvas/Watch_panel"));
    EXPECT_EQ(prefs().GetInt("End"), 0);
    EXPECT_EQ(prefs().GetInt("RealEnd"), 0);
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    Seconds(2.5f);
    EXPECT_EQ(SceneName(), "End");
}

TEST_F(PlusOneScene, RestartClearsTheEndFlagsAndCountsAGame) {
    PrepareSavedGame(Checker(), 3, 77);
    prefs().SetInt("End", 1);
    prefs().SetInt("RealEnd", 1);
    prefs().SetInt("Model1PlayCount", 4);
    Enter();
    ui().ReStartBtn();
    EXPECT_TRUE(Active("Canvas/Restart_panel"));
    EXPECT_FALSE(Active("OneInitManager"));
    ui().PressRestart();
    EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 0);
    EXPECT_EQ(prefs().GetInt("Model1PlayCount"), 5);
    EXPECT_EQ(prefs().GetInt("Count"), 1);
    EXPECT_EQ(prefs().GetInt("End"), 0);
    EXPECT_EQ(prefs().GetInt("RealEnd"), 0);
    EXPECT_EQ(GlobalManager::interTiming, "PlayReStart");
    Frames(2);
    // The reloaded scene starts a fresh game.
    EXPECT_EQ(prefs().GetInt("Model1Score"), 0);
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
    EXPECT_EQ(ui().scene().ScoreTxt->text, "0");
}

}  // namespace
}  // namespace plus_one_test
