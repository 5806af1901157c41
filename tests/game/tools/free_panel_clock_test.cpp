// The free panel's "mm:ss" follows the wall clock: while it shows a running
// cooldown the screen wakes for the clock's next second, and once the video
// is offered or the panel is closed nothing is due for it.
#include <gtest/gtest.h>

#include <optional>

#include "core/ui_utility.hpp"
#include "model1_fixture.hpp"
#include "platform/engine/next_due.hpp"

namespace {

using model1_test::Model1Fixture;

class FreePanelClock : public Model1Fixture {};

TEST_F(FreePanelClock, WakesEachSecondOnlyWhileTheCooldownShows) {
    struct Case {
        const char* name;
        int videoAgo;  // seconds since the last tool video
        bool counting;
    };
    for (const Case c : {Case{"cooling down", 0, true}, Case{"video offered", 3600, false}}) {
        SCOPED_TRACE(c.name);
        e.prefs().SetInt("TotalPut", 0);
        e.prefs().SetInt("VideoTimeAboutFreash", UIUtility::GetSecFrom2018() - c.videoAgo);
        if (!OneUI::OneUIManager::Instance) Open();
        Click("PressScciorBtn");
        ASSERT_TRUE(Shown("Free_panel"));
        ASSERT_EQ(Shown("FreePanelTimeTxt"), c.counting);
        const std::optional<double> due = engine::SecondsUntilDue(e);
        if (c.counting) {
            ASSERT_TRUE(due.has_value());
            EXPECT_GT(*due, 0.0);
            EXPECT_LE(*due, 1.0);
        } else {
            EXPECT_EQ(due, std::nullopt);
        }
        Click("CloseFreePanel");
        Run(0.5f);  // the button's sound and press are over
        EXPECT_EQ(engine::SecondsUntilDue(e), std::nullopt);
    }
}

}  // namespace
