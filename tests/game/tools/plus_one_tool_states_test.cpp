// What the tool bar tells the player in the Plus One scene: uses left in this
// game and the stock, told apart; a used-up tool; the scissors view's
// instruction; what the free panel's video gives; no idle pulse on buttons
// that a panel covers.
#include <gtest/gtest.h>

#include <string>

#include "model1_fixture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

using model1_test::Model1Fixture;

class PlusOneToolStates : public Model1Fixture {
  protected:
    std::string Picture(engine::Button* button) {
        return button->gameObject().GetComponent<engine::Image>()->sprite;
    }
};

TEST_F(PlusOneToolStates, ScissorsShowUsesLeftBesideTheStockUntilUsedUp) {
    e.prefs().SetInt("TotalPut", 5);
    Open();
    EXPECT_EQ(ui().scene().ScciorStockTxt->text, "Stock");
    struct State {
        const char* left;
        const char* stock;
        const char* picture;
    };
    const State states[] = {{"2 left", "5", "Sprites/icon/OnSccior"},
                            {"1 left", "4", "Sprites/icon/OnSccior"},
                            {"Used up", "3", "Sprites/icon/OffSccior"}};
    for (int cut = 0; cut < 3; ++cut) {
        SCOPED_TRACE(cut);
        const State& s = states[cut];
        EXPECT_EQ(ui().scene().ScciorLeftTxt->text, s.left);
        EXPECT_EQ(ui().scene().TotalScciorTxt->text, s.stock);
        EXPECT_EQ(Picture(ui().scene().ScciorBtn), s.picture);
        if (cut == 2) break;
        Click("PressScciorBtn");
        Click("UseToolBtn");
        // The view says what to do, and only while it is open.
        ASSERT_TRUE(Shown("ScciorTip"));
        EXPECT_EQ(ui().scene().ScciorTipTxt->text, "Tap a tile to remove it");
        TapCell(2, 2);
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(Shown("ScciorTip"));
    }
    // The refresh was never used: it still has both.
    EXPECT_EQ(ui().scene().FreashLeftTxt->text, "2 left");
    EXPECT_EQ(Picture(ui().scene().FreashBtn), "Sprites/icon/OnFreash");
}

TEST_F(PlusOneToolStates, RefreshUsedUpStaysShownAsUsedUpWhenTheGameIsResumed) {
    gm().Language = 1;
    Open();
    for (int use = 0; use < 2; ++use) {
        Click("PressFreashBtn");
        Click("UseToolBtn");
        ASSERT_TRUE(Settle(60.0f));  // the new arrangement may cascade for a while
    }
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "after the second refresh" : "after reopening the game");
        EXPECT_EQ(ui().scene().FreashLeftTxt->text, "已用完");
        EXPECT_EQ(Picture(ui().scene().FreashBtn), "Sprites/icon/OffFreash");
        EXPECT_FALSE(ui().scene().FreashBtn->interactable);
        EXPECT_EQ(ui().scene().ScciorLeftTxt->text, "剩2次");
        EXPECT_EQ(ui().scene().TotalFreashTxt->text, "1");
        EXPECT_EQ(ui().scene().FreashStockTxt->text, "库存");
        if (visit == 0) {
            Open();
            Run(0.1f);  // the reopened screen has started
        }
    }
}

TEST_F(PlusOneToolStates, FreePanelSaysWhatTheVideoGivesForTheToolInHand) {
    struct Case {
        const char* button;
        const char* stockKey;
        int language;
        const char* says;
    };
    for (const Case c :
         {Case{"PressScciorBtn", "TotalPut", 0, "Watch a video to get 2 scissors"},
          Case{"PressFreashBtn", "TotalFreash", 0, "Watch a video to get 2 refreshes"},
          Case{"PressScciorBtn", "TotalPut", 1, "观看视频获得2把剪刀"}}) {
        SCOPED_TRACE(c.says);
        gm().Language = c.language;
        e.prefs().SetInt(c.stockKey, 0);
        Open();
        Click(c.button);
        ASSERT_TRUE(Shown("Free_panel"));
        EXPECT_EQ(ui().scene().FreePanelTxt->text, c.says);
        Click("CloseFreePanel");
        e.prefs().SetInt(c.stockKey, 3);
    }
}

// The idle pulse with a panel opened by a button (none: the bare screen).
struct Cover {
    const char* opener;
    bool pulses;
};

class PlusOneIdlePulse : public Model1Fixture, public testing::WithParamInterface<Cover> {};

TEST_P(PlusOneIdlePulse, PulsesOnlyButtonsAPlayerCanReach) {
    Open();
    if (*GetParam().opener) Click(GetParam().opener);
    TapWorld({-5.0f, 8.0f, 0.0f});  // a release that starts the idle count
    Run(20.5f);                     // half way up the first pulse
    for (engine::Button* button : {ui().scene().ScciorBtn, ui().scene().FreashBtn}) {
        SCOPED_TRACE(button->gameObject().name());
        if (GetParam().pulses) {
            EXPECT_GT(button->gameObject().localScale().x, 1.15f);
        } else {
            EXPECT_FLOAT_EQ(button->gameObject().localScale().x, 1.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PlusOneIdlePulse,
                         testing::Values(Cover{"", true}, Cover{"ReStartBtn", false},
                                         Cover{"OpenTeach", false}, Cover{"PressScciorBtn", false},
                                         Cover{"PressFreashBtn", false}));

}  // namespace
