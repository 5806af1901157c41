// The settings page: the sound switch and the way back.
#include <gtest/gtest.h>

#include "menu_fixture.hpp"
#include "platform/ui/image.hpp"

namespace {

using SettingPage = MenuFixture;

TEST_F(SettingPage, SoundSwitchTogglesAndReturns) {
    prefs().SetInt("Sound", 1);
    Load("Setting");
    EXPECT_TRUE(Shown("Setting_EN"));
    EXPECT_FALSE(Shown("Setting_CH"));
    EXPECT_EQ(TextOf("SoundStateTxt"), "On");
    Click("PressSoundBtn");
    EXPECT_EQ(prefs().GetInt("Sound"), 0);
    EXPECT_EQ(TextOf("SoundStateTxt"), "Off");
    Click("PressSoundBtn");
    EXPECT_EQ(prefs().GetInt("Sound"), 1);
    EXPECT_EQ(TextOf("SoundStateTxt"), "On");
    Click("ReturnMain");
    EXPECT_EQ(e.scenes().activeScene(), "Start");
}

TEST_F(SettingPage, EscapeGoesBack) {
    Load("Setting");
    // The key is held for one whole frame before its release, so the page gets an update in which
    // it sees the press.
    e.input().KeyDown(engine::Key::Escape);
    Frames(1);
    e.input().KeyUp(engine::Key::Escape);
    Frames(2);
    EXPECT_EQ(e.scenes().activeScene(), "Start");
}

TEST_F(SettingPage, AnyOtherValueTurnsSoundOn) {
    prefs().SetInt("Sound", 7);
    Load("Setting");
    // Only 1 means on, so 7 reads as Off. The switch then stores 1 instead of flipping between
    // zero and non-zero, which would have turned 7 into 0.
    EXPECT_EQ(TextOf("SoundStateTxt"), "Off");
    Click("PressSoundBtn");
    EXPECT_EQ(prefs().GetInt("Sound"), 1);
}

}  // namespace
