// The tools in the Plus One scene, through their buttons and panels: the
// scissors cut and its limits, the free panel and the video refill, the
// refresh's reshuffle and hand-back, the idle hint.
#include <gtest/gtest.h>

#include <algorithm>

#include "model1_fixture.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

using model1_test::Model1Fixture;

class PlusOneTools : public Model1Fixture {};

TEST_F(PlusOneTools, ScissorsCutChargesStockAndGameAndEndsAfterTwoUses) {
    Open();
    struct Use {
        int stockAfter;
        int gameAfter;
        bool buttonOn;
    };
    for (const Use use : {Use{2, 1, true}, Use{1, 0, false}}) {
        SCOPED_TRACE(use.gameAfter);
        Click("PressScciorBtn");
        ASSERT_TRUE(Shown("Tool_panel"));
        EXPECT_FALSE(Shown("OneInitManager"));  // the board is taken away
        EXPECT_EQ(ui().scene().ToolPanelTxt->text,
                  "Times left for this item: " + std::to_string(use.gameAfter + 1));
        EXPECT_EQ(ui().scene().ToolImage->sprite, "Sprites/icon/OnSccior");

        Click("UseToolBtn");
        EXPECT_FALSE(Shown("Tool_panel"));
        EXPECT_TRUE(Shown("ScciorBackground"));
        EXPECT_TRUE(ui().scene().ScciorCamera->enabled());
        EXPECT_TRUE(gm().IsSccioring());
        EXPECT_TRUE(Reported("UseProp|Type=Scissors_01"));

        TapCell(2, 2);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Shown("ScciorBackground"));
        EXPECT_FALSE(ui().scene().ScciorCamera->enabled());
        EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);
        EXPECT_EQ(e.prefs().GetInt("TotalPut"), use.stockAfter);
        EXPECT_EQ(ui().scene().TotalScciorTxt->text, std::to_string(use.stockAfter));
        EXPECT_EQ(e.prefs().GetInt("Model1PutoffCount"), use.gameAfter);
        EXPECT_EQ(ui().scene().ScciorBtn->interactable, use.buttonOn);
    }
    // The stock is not empty, but this game's two uses are spent.
    Click("PressScciorBtn");
    EXPECT_FALSE(Shown("Tool_panel"));
}

TEST_F(PlusOneTools, EmptyStockOpensTheFreePanelAndAVideoRefillsToTwo) {
    e.prefs().SetInt("TotalPut", 0);
    Open();
    Click("PressScciorBtn");
    ASSERT_TRUE(Shown("Free_panel"));
    for (engine::Image* image : ui().scene().FreePanelToolImage) {
        EXPECT_EQ(image->sprite, "Sprites/icon/OffSccior");
    }
    // Never watched: the video is offered.
    EXPECT_TRUE(Shown("VideoImage"));
    EXPECT_FALSE(Shown("FreePanelTimeTxt"));
    EXPECT_TRUE(ui().scene().WatchVideoBtn->interactable);

    // No rewarded video is ready here.
    Click("GetPropByWatch");
    EXPECT_TRUE(Shown("PopUp"));
    EXPECT_EQ(ui().scene().popUp->text, "No resources");
    EXPECT_TRUE(Shown("Free_panel"));
    EXPECT_EQ(e.prefs().GetInt("TotalPut"), 0);

    // The reward of a watched video.
    ui().GetTips();
    e.Step(model1_test::kFrame);
    EXPECT_EQ(e.prefs().GetInt("TotalPut"), 2);
    EXPECT_EQ(ui().scene().TotalScciorTxt->text, "2");
    EXPECT_TRUE(Reported("WatchRewardVideo|Type=GetScissors_01"));
    EXPECT_FALSE(Shown("Free_panel"));
    EXPECT_TRUE(Shown("OneInitManager"));
    EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);

    // The next minute the video is not offered and the clock counts down.
    e.prefs().SetInt("TotalPut", 0);
    Click("PressScciorBtn");
    ASSERT_TRUE(Shown("Free_panel"));
    EXPECT_FALSE(ui().scene().WatchVideoBtn->interactable);
    EXPECT_FALSE(Shown("VideoImage"));
    ASSERT_TRUE(Shown("FreePanelTimeTxt"));
    const std::string clock =
        ui().scene().FreePanelTimeTxt->text;  // the wall clock: 01:00 or just below
    EXPECT_TRUE(clock == "01:00" || clock == "00:59" || clock == "00:58") << clock;
    Click("CloseFreePanel");
    EXPECT_FALSE(Shown("Free_panel"));
    EXPECT_TRUE(Shown("OneInitManager"));
    EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);
}

TEST_F(PlusOneTools, RefreshReshufflesTheBoardAndGivesItBackAfterTheScan) {
    Open();
    const std::vector<int> before = Numbers();
    Click("PressFreashBtn");
    ASSERT_TRUE(Shown("Tool_panel"));
    EXPECT_EQ(ui().scene().ToolImage->sprite, "Sprites/icon/OnFreash");
    EXPECT_EQ(ui().scene().ToolPanelTxt->text, "Times left for this item: 2");

    Click("UseToolBtn");
    EXPECT_EQ(e.prefs().GetInt("TotalFreash"), 2);
    EXPECT_EQ(ui().scene().TotalFreashTxt->text, "2");
    EXPECT_EQ(e.prefs().GetInt("Model1FreashCount"), 1);
    EXPECT_TRUE(Reported("UseProp|Type=Refresh_01"));
    EXPECT_FALSE(gm().CanPressUI);
    EXPECT_FALSE(ui().scene().CtrlManager->GetComponent<engine::TouchArea>()->enabled());

    Run(0.25f);  // shrunk and shuffled, growing back, scan not yet run
    std::vector<int> after = Numbers();
    EXPECT_NE(after, before);
    std::vector<int> a = before, b = after;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);  // the same numbers in new places
    EXPECT_FALSE(gm().CanPressUI);

    ASSERT_TRUE(Settle(60.0f));  // the new arrangement may cascade for a while
    EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_TRUE(ui().scene().CtrlManager->GetComponent<engine::TouchArea>()->enabled());
    engine::GameObject* tile = OneInitManager::Instance->ChessArray[4][4];
    EXPECT_FLOAT_EQ(tile->localScale().x, 1.0f);

    // The second refresh of the game turns the button off.
    Click("PressFreashBtn");
    Click("UseToolBtn");
    ASSERT_TRUE(Settle(60.0f));
    EXPECT_EQ(e.prefs().GetInt("Model1FreashCount"), 0);
    EXPECT_FALSE(ui().scene().FreashBtn->interactable);
    EXPECT_EQ(e.prefs().GetInt("TotalFreash"), 1);
}

TEST_F(PlusOneTools, IdleHintPulsesOnlyEnabledToolButtonsEveryTwentySeconds) {
    Open();
    ui().scene().ScciorBtn->interactable = false;
    TapWorld({-5.0f, 8.0f, 0.0f});  // a release away from the board and buttons
    engine::GameObject& freash = ui().scene().FreashBtn->gameObject();
    engine::GameObject& sccior = ui().scene().ScciorBtn->gameObject();
    Run(19.5f);
    EXPECT_FLOAT_EQ(freash.localScale().x, 1.0f);
    Run(1.0f);  // 20.5 s idle: half way up the first pulse
    EXPECT_GT(freash.localScale().x, 1.15f);
    EXPECT_FLOAT_EQ(sccior.localScale().x, 1.0f);
    Run(2.0f);  // two pulses of 1 s each are over
    EXPECT_NEAR(freash.localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(CommonUIManager::shakeTipStart);
    Run(3.0f);  // the hint timer of 5 s has run out
    EXPECT_FALSE(CommonUIManager::shakeTipStart);
    Run(15.0f);  // 40.5 s idle
    EXPECT_GT(freash.localScale().x, 1.15f);
}

}  // namespace

namespace {

using model1_test::Model1Fixture;

class PlusOneToolHand : public Model1Fixture {
  protected:
    void PressEscape() {
        e.input().KeyDown(engine::Key::Escape);
        e.Step(model1_test::kFrame);
        e.input().KeyUp(engine::Key::Escape);
        e.Step(model1_test::kFrame);
    }
};

TEST_F(PlusOneToolHand, OpeningTheScreenDropsAToolLeftInHand) {
    // As if the last visit ended with the scissors view up.
    gm().SelectTool = GlobalManager::ToolSelect::Sccior;
    Open();
    EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);
}

TEST_F(PlusOneToolHand, BackKeyClosesTheToolPanelsInsteadOfLeaving) {
    Open();
    Click("PressScciorBtn");
    ASSERT_TRUE(Shown("Tool_panel"));
    PressEscape();
    EXPECT_FALSE(Shown("Tool_panel"));
    EXPECT_EQ(gm().SelectTool, GlobalManager::ToolSelect::None);
    EXPECT_TRUE(Shown("OneInitManager"));  // the board is back
    EXPECT_EQ(e.scenes().activeScene(), "Model1");
}

}  // namespace
