// Tool bookkeeping: keys and analytics per mode, the per-game charge, the
// video cooldown clock and the idle hint's schedule.
#include "play_screen/tools/tool_rules.hpp"

#include <gtest/gtest.h>

namespace {

using tools::Tool;

// Keys are C strings compared by content, so an unsupported mode such as 0 or 7 must give an empty
// string; a null pointer would fail EXPECT_STREQ.
TEST(ToolRules, KeysAndAnalyticsPerMode) {
    struct Case {
        int mode;
        const char* sccior;
        const char* freash;
        const char* use;
        const char* video;
    };
    // The mode number and the suffix in the analytics text part ways after 3: modes 4, 5 and 6
    // report 07, 10 and 20. Neither the keys nor the texts can be built from the mode number
    // alone.
    const Case cases[] = {
        {1, "Model1PutoffCount", "Model1FreashCount", "Scissors_01", "GetRefresh_01"},
        {2, "Model2PutoffCount", "Model2FreashCount", "Scissors_02", "GetRefresh_02"},
        {3, "Model3PutoffCount", "Model3FreashCount", "Scissors_03", "GetRefresh_03"},
        {4, "ModeSevenSccior", "ModeSevenFreash", "Scissors_07", "GetRefresh_07"},
        {5, "ModeTenSccior", "ModeTenFreash", "Scissors_10", "GetRefresh_10"},
        {6, "ModeTwonSccior", "ModeTwonFreash", "Scissors_20", "GetRefresh_20"},
        {7, "", "", "", ""},
        {0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_STREQ(tools::ScciorKeyOf(c.mode), c.sccior);
        EXPECT_STREQ(tools::FreashKeyOf(c.mode), c.freash);
        EXPECT_EQ(tools::ToolUseContent(Tool::Sccior, c.mode), c.use);
        EXPECT_EQ(tools::ToolVideoContent(Tool::Freash, c.mode), c.video);
    }
    EXPECT_EQ(tools::ToolUseContent(Tool::Freash, 4), "Refresh_07");
    // Tool::NextOne has no text for a use, but it does have one for its video, checked below.
    EXPECT_EQ(tools::ToolUseContent(Tool::NextOne, 4), "");
    EXPECT_EQ(tools::ToolVideoContent(Tool::Sccior, 6), "GetScissors_20");
    EXPECT_EQ(tools::ToolVideoContent(Tool::NextOne, 4), "GetNextOne_07");
    // The stock keys take no mode, so one stock is shared by the modes, unlike the per-mode keys
    // above.
    EXPECT_STREQ(tools::StockKey(Tool::Sccior), "TotalPut");
    EXPECT_STREQ(tools::StockKey(Tool::Freash), "TotalFreash");
    EXPECT_STREQ(tools::StockKey(Tool::NextOne), "TotalNextOne");
}

TEST(ToolRules, PerGameChargeStopsAtZeroAndTurnsTheButtonOff) {
    struct Case {
        int before;
        int after;
        bool off;
    };
    // Reaching zero already turns the button off: 1 becomes 0 with off set. A negative count such
    // as -3 is raised to 0, not lowered to -4.
    const Case cases[] = {{2, 1, false}, {1, 0, true}, {0, 0, true}, {-3, 0, true}, {5, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const auto charge = tools::ChargePerGame(c.before);
        EXPECT_EQ(charge.count, c.after);
        EXPECT_EQ(charge.disableButton, c.off);
    }
    EXPECT_TRUE(tools::ToolButtonOff(0));
    EXPECT_FALSE(tools::ToolButtonOff(1));
}

TEST(ToolRules, CooldownClock) {
    struct Case {
        int last;
        int now;
        bool offered;
        const char* clock;
        bool restamp;
    };
    const int t = 1000;
    // The clock shows 60 minus the seconds passed: 15 gone leaves 00:45. At exactly 60 it reads
    // 00:00 with no offer yet; the video is offered from 61, with an empty clock.
    const Case cases[] = {
        {t, t, false, "01:00", false},       {t, t + 1, false, "00:59", false},
        {t, t + 15, false, "00:45", false},  {t, t + 60, false, "00:00", false},
        {t, t + 61, true, "", false},        {0, t, true, "", false},  // never watched
        {t + 7200, t, false, "01:00", true},  // clock set back: one cooldown at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " " << c.now);
        const auto view = tools::Cooldown(c.last, c.now);
        EXPECT_EQ(view.videoOffered, c.offered);
        EXPECT_EQ(view.clock, c.clock);
        EXPECT_EQ(view.restamp, c.restamp);
    }
    // 125 is 2 minutes and 5 seconds; a negative time is held at zero.
    EXPECT_EQ(tools::ClockText(125), "02:05");
    EXPECT_EQ(tools::ClockText(-4), "00:00");
}

TEST(ToolRules, ShakeTipEveryTwentyIdleSeconds) {
    struct Case {
        int idle;
        bool started;
        bool due;
    };
    // Due at multiples of 20 except 0, and only on that very second: a caller whose count jumps
    // from 19 to 21 gets no tip. A tip that has already started suppresses the one at 40.
    const Case cases[] = {{0, false, false},  {19, false, false}, {20, false, true},
                          {21, false, false}, {40, false, true},  {40, true, false},
                          {60, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idle);
        EXPECT_EQ(tools::ShakeTipDue(c.idle, c.started), c.due);
    }
}

}  // namespace
