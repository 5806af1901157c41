// The back key on the Plus One screen closes the topmost thing first: an ad
// keeps it, the welcome-back panel continues, the leaderboards overlay
// closes, the scissors view puts the tool down, a panel closes; only a bare
// screen returns to the menu.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/sandbox_ads.hpp"
#include "platform/games_service/games_service_overlay.hpp"
#include "plus_one_ads_fixture.hpp"
#include "velkolib/frame/common.hpp"

namespace plus_one_test {
namespace {

bool AdShowing() { return adsdk::SandboxAds::FullScreenAdShowing(); }

class PlusOneBackKey : public PlusOneWithAds {
  protected:
    // The press and the release each get a frame of their own, so the screen sees the key go down
    // once and the next call counts as a new press.
    void Back() {
        e.input().KeyDown(engine::Key::Escape);
        Frames(1);
        e.input().KeyUp(engine::Key::Escape);
        Frames(1);
    }
    // This panel belongs to the library's tree rather than the game's canvas, so it is looked up
    // through Common. The result can be null, which is why callers check it first.
    engine::GameObject* WelcomeBack() {
        return VelkoLib::Common::instance().FindObject("VelkoUI", "Continue_panel");
    }
    // Pausing and resuming the application, with a frame after each, is what brings up the
    // welcome-back panel.
    void LeaveAndReturn() {
        e.SetApplicationPaused(true);
        Frames(1);
        e.SetApplicationPaused(false);
        Frames(1);
    }
};

TEST_F(PlusOneBackKey, ClosesTheTopmostThingFirst) {
    using Tool = GlobalManager::ToolSelect;
    // One thing the key may meet: open puts it on screen, then the key is pressed once, the scene
    // is compared with sceneAfter, and check looks at what is left.
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* sceneAfter;
        std::function<void()> check;
    };
    // The cases share one engine and its preferences and run in this order, so a case that depends
    // on a stock or flag sets it itself in open.
    const std::vector<Case> cases = {
        {"bare screen", [] {}, "Start", [] {}},
        {"restart panel", [this] { ui().ReStartBtn(); }, "Model1",
         [this] {
             EXPECT_FALSE(Active("Canvas/Restart_panel"));
             EXPECT_TRUE(Active("OneInitManager"));
         }},
        {"teaching panel", [this] { ui().OpenTeach(); }, "Model1",
         [this] { EXPECT_FALSE(Active("Canvas/Teach_Panel")); }},
        {"tool panel", [this] { ui().PressScciorBtn(); }, "Model1",
         [this] {
             EXPECT_FALSE(Active("Canvas/Tool_panel"));
             EXPECT_EQ(global().SelectTool, Tool::None);
         }},
        {"free panel",
         [this] {
             // With no scissors in stock, the same button opens the free panel instead of the tool
             // panel.
             prefs().SetInt(GlobalManager::Sccior, 0);
             ui().PressScciorBtn();
         },
         "Model1",
         [this] {
             EXPECT_FALSE(Active("Canvas/Free_panel"));
             EXPECT_EQ(global().SelectTool, Tool::None);
         }},
        {"scissors view",
         [this] {
             prefs().SetInt(GlobalManager::Sccior, 3);
             ui().PressScciorBtn();
             // The scissors button only opens the tool panel; this second call confirms the tool
             // and enters the cutting view.
             ui().UseToolBtn();
             // A failed ASSERT inside a lambda leaves only that lambda. The failure is recorded,
             // but the loop still goes on to press the key.
             ASSERT_TRUE(ui().IsSccioring());
         },
         "Model1",
         [this] {
             EXPECT_FALSE(ui().IsSccioring());
             EXPECT_EQ(global().SelectTool, Tool::None);
             EXPECT_EQ(prefs().GetInt(GlobalManager::Sccior), 3);  // no cut, nothing charged
             EXPECT_TRUE(Active("OneInitManager"));
         }},
        {"welcome-back panel",
         [this] {
             LeaveAndReturn();
             ASSERT_NE(WelcomeBack(), nullptr);
             ASSERT_TRUE(WelcomeBack()->activeSelf());
         },
         "Model1",
         [this] {
             ASSERT_NE(WelcomeBack(), nullptr);
             EXPECT_FALSE(WelcomeBack()->activeSelf());
             // Hiding the panel is not enough: the game's clock must also be running at normal
             // speed afterwards.
             EXPECT_EQ(e.time().timeScale, 1.0f);
         }},
        {"Crazy Time offer without its close button",
         [this] {
             // Zero marks the first offer, which still has no close button after 1.2 seconds. The
             // key then has nothing to stand in for and the panel stays; with 1, as in the next
             // case, the button is there and the key closes the panel.
             CrazyTimeManager::instance().crazyTimeFirstTime = 0;  // the first offer ever
             ui().ShowCrazyTimerPanel();
             Seconds(1.2f);
             ASSERT_FALSE(Active("Canvas/Crazy_panel/cancel_Btn"));
         },
         "Model1", [this] { EXPECT_TRUE(Active("Canvas/Crazy_panel")); }},
        {"Crazy Time offer with its close button",
         [this] {
             CrazyTimeManager::instance().crazyTimeFirstTime = 1;
             ui().ShowCrazyTimerPanel();
             Seconds(1.2f);
             ASSERT_TRUE(Active("Canvas/Crazy_panel/cancel_Btn"));
         },
         "Model1",
         [this] {
             EXPECT_FALSE(Active("Canvas/Crazy_panel"));
             EXPECT_TRUE(Active("OneInitManager"));
         }},
        {"leaderboards overlay",
         [] { engine::ShowOverlay("Leaderboards", engine::LeaderboardsTexts(false, true), {}); },
         "Model1", [this] { EXPECT_EQ(Find("Leaderboards"), nullptr); }},
        {"video on screen",
         [this] {
             ASSERT_TRUE(VelkoLib::VideoAD::VideoReady());
             VelkoLib::VideoAD::ShowADVideo("RewardedTips");
             // The video does not have to appear in the frame it is asked for, so up to 300 frames
             // are allowed before the check below fails.
             for (int k = 0; k < 60 * 5 && !AdShowing(); ++k) e.Step(kFrame);
             ASSERT_TRUE(AdShowing());
         },
         "Model1", [] { EXPECT_TRUE(AdShowing()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a freshly prepared board and a newly entered screen, so it does
        // not matter that the first one ends in the menu or that others leave a panel open.
        PrepareSavedGame(Checker());
        Enter();
        Settle();
        c.open();
        Back();
        ASSERT_EQ(SceneName(), c.sceneAfter);
        c.check();
        // Let an ad on screen end before the next case.
        for (int k = 0; k < 60 * 30 && AdShowing(); ++k) e.Step(kFrame);
        // The bare-screen case has gone to the menu and is left out; wherever the screen stays,
        // the saved-panel flag must read 1.
        if (SceneName() == "Model1") {
            EXPECT_EQ(prefs().GetInt("SaveModel1Panel"), 1);
        }
    }
}

TEST_F(PlusOneBackKey, TheReviveOfferKeepsTheKeyAndAVideoAfterAReloadStillPays) {
    PrepareSavedGame(Checker(), 1, 30);
    Enter();
    Tap(1, 0);
    Frames(1);
    ASSERT_TRUE(Active("Canvas/Watch_panel"));
    // Unlike the other panels, the revive offer is not closed by the key, so the player has to
    // answer it.
    Back();
    EXPECT_EQ(SceneName(), "Model1");
    EXPECT_TRUE(Active("Canvas/Watch_panel"));

    // The game opened again from the menu on the offer (the saved board
    // comes back with the buttons on), then the video.
    e.scenes().LoadScene("Start");
    Frames(2);
    e.scenes().LoadScene("Model1");
    Frames(2);
    ASSERT_TRUE(Active("Canvas/Watch_panel"));
    ui().WatchVideoForRevival();
    for (int k = 0; k < 60 * 5 && !AdShowing(); ++k) e.Step(kFrame);
    ASSERT_TRUE(AdShowing());
    // The key is pressed again during the video, which must neither leave the scene nor cost the
    // player the reward.
    Back();
    EXPECT_EQ(SceneName(), "Model1");
    // RealEnd turning from 0 ends the wait, with 1800 frames as the limit so that a video that
    // never pays fails the test instead of hanging it.
    for (int k = 0; k < 60 * 30 && prefs().GetInt("RealEnd") == 0; ++k) e.Step(kFrame);
    EXPECT_EQ(SceneName(), "Model1");
    EXPECT_EQ(prefs().GetInt("RealEnd"), 1);
    // A health of 5 shows that the reward reached the game even though the scene was loaded anew
    // between the offer and the video.
    EXPECT_EQ(prefs().GetInt("Model1Health"), 5);
}

}  // namespace
}  // namespace plus_one_test
