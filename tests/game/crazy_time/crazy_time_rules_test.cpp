// Crazy Time on the screen: bar segments, the offer's three states, the
// cancel's interstitial check, the speed-up phases and the block schedule.
#include "play_screen/crazy_time/crazy_time_rules.hpp"

#include <gtest/gtest.h>

namespace {

using crazy_time::OfferButtons;

TEST(CrazyTimeRules, LitSegments) {
    struct Case {
        float timeLeft;
        float ready;
        int lit;
    };
    // While time is left it decides the bar, even with a ready share of 0. The values fit one
    // segment for each full 3 s plus one, held at 10: 27.1 gives 9 + 1 = 10, 26.9 gives 8 + 1 = 9,
    // and 0.1 still gives 1. At 0 or below the ready share takes over, rounded down and held to
    // 10: 0.35 gives 3 and 7.0 gives 10.
    const Case cases[] = {
        {30.0f, 0.0f, 10}, {28.0f, 0.0f, 10}, {27.1f, 0.0f, 10}, {26.9f, 0.0f, 9},
        {15.0f, 0.0f, 6},  {0.1f, 0.0f, 1},   {0.0f, 0.0f, 0},   {0.0f, 0.35f, 3},
        {0.0f, 0.99f, 9},  {0.0f, 1.0f, 10},  {-0.5f, 0.2f, 2},  {0.0f, 7.0f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeLeft << " " << c.ready);
        EXPECT_EQ(crazy_time::LitSegments(c.timeLeft, c.ready), c.lit);
    }
}

TEST(CrazyTimeRules, OfferStates) {
    struct Case {
        bool firstEver;
        bool seen;
        OfferButtons buttons;
        const char* content;
    };
    // firstEver wins over seen, so the first two rows are alike. After that, seen decides between
    // a free entry and one that costs a video.
    const Case cases[] = {
        {true, false, OfferButtons::EnterNow,
         "The state will last for 30 secs.\nThe score will double!"},
        {true, true, OfferButtons::EnterNow,
         "The state will last for 30 secs.\nThe score will double!"},
        {false, false, OfferButtons::EnterNowAndCancel,
         "The state will last for 30 secs.\nThe score will double!"},
        {false, true, OfferButtons::WatchAndCancel,
         "The score will double.\nWatch a video AD to enter?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstEver << c.seen);
        EXPECT_EQ(crazy_time::OfferState(c.firstEver, c.seen), c.buttons);
        EXPECT_EQ(crazy_time::OfferContent(c.buttons, false), c.content);
    }
    // The second argument picks the language: false is English, true is Chinese.
    EXPECT_EQ(crazy_time::OfferContent(OfferButtons::EnterNow, true),
              "疯狂状态将会持续30秒。\n每次合成得分将翻倍！");
    EXPECT_EQ(crazy_time::EnterNowText(false), "Enter Now");
}

TEST(CrazyTimeRules, CancelInterstitial) {
    struct Case {
        bool answered;
        int roundNum;
        int firstCheck;
        float timer;
        bool shows;
    };
    // Period 60 s × wait 1.5 = 90 s of ad clock needed.
    const Case cases[] = {
        {false, 1, 0, 500.0f, false},  // first answer in the mode: never
        {true, 1, 1, 500.0f, false},   // first offer of the game with CrazyFirstCheck
        {true, 2, 1, 500.0f, true},    // second offer
        {true, 2, 1, 90.0f, false},    // ad clock not past the wait
        {true, 1, 0, 91.0f, true},     // no free round without CrazyFirstCheck
    };
    // Each refused row fails on one condition alone, with the others met, so a broken condition
    // shows up in its own row. The clock test is strict: 90 is refused and 91 passes.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answered << c.roundNum << c.firstCheck << c.timer);
        EXPECT_EQ(crazy_time::CancelShowsInterstitial(c.answered, c.roundNum, c.firstCheck, c.timer,
                                                      60.0f, 1.5f),
                  c.shows);
    }
}

TEST(CrazyTimeRules, PhasesSpeedUpOnceEach) {
    struct Case {
        float left;
        int phase;
        int next;
        float flash;
    };
    // The steps lie at 15 s and 5 s. Crossing one returns the next phase with its flash duration;
    // 0 means nothing changed. The last row shows that one call moves one phase at most: at 4.0 s
    // phase 3 goes to 2, and a further call would take it to 1.
    const Case cases[] = {{20.0f, 3, 3, 0.0f}, {14.9f, 3, 2, 0.2f}, {14.0f, 2, 2, 0.0f},
                          {4.9f, 2, 1, 0.1f},  {4.0f, 1, 1, 0.0f},  {4.0f, 3, 2, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.phase);
        const auto change = crazy_time::NextPhase(c.left, c.phase);
        EXPECT_EQ(change.phase, c.next);
        EXPECT_FLOAT_EQ(change.flashDuration, c.flash);
    }
}

TEST(CrazyTimeRules, PlayTimeReportSecondsAndBlockSchedule) {
    // Second 1 and the multiples of 10 are reported; 11 and 61 show that a trailing 1 is not
    // enough.
    for (int s : {1, 10, 20, 600}) EXPECT_TRUE(crazy_time::ReportsPlayTime(s)) << s;
    for (int s : {2, 9, 11, 61}) EXPECT_FALSE(crazy_time::ReportsPlayTime(s)) << s;

    EXPECT_TRUE(crazy_time::BlocksAt(29).empty());
    // A block is due when its period divides the second: 30 matches the period of 30, 75 only its
    // own, and 90 both 30 and 90.
    EXPECT_EQ(crazy_time::BlocksAt(30).size(), 1u);
    EXPECT_EQ(crazy_time::BlocksAt(75).size(), 1u);
    const auto at90 = crazy_time::BlocksAt(90);
    // The size is asserted first because the next lines index the list. Order counts too: the
    // block with the random x comes before the one at a fixed x.
    ASSERT_EQ(at90.size(), 2u);
    EXPECT_TRUE(at90[0].randomX);
    EXPECT_FLOAT_EQ(at90[1].x, -1.2f);
    EXPECT_EQ(crazy_time::BlocksAt(450).size(), 3u);  // 30, 90 and 75 all divide 450
}

TEST(CrazyTimeRules, LogLine) {
    // The times are cut to whole seconds, 12.7 to 12 and 95.4 to 95, while the rate keeps its
    // fraction but drops trailing zeros.
    EXPECT_EQ(crazy_time::LogLine(120, 900, 2, 12.7f, 95.4f, 1.0f), "120-900-2-12-95-1");
    EXPECT_EQ(crazy_time::LogLine(0, 1900, 0, 0.0f, 3.0f, 0.5f), "0-1900-0-0-3-0.5");
}

}  // namespace
