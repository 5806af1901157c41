// The app frame: idle time, the banner schedule, and the welcome-back panel
// with its gate by scene and by open panels.
#include "velkolib/frame/application_monitor.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "../ads/ads_fixture.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/reset_ad.hpp"

namespace {

using VelkoLib::ApplicationMonitor;

// Plays leaving and returning to the app, touches and passing time against the library's frame,
// and checks the welcome-back panel, the idle clock and the banner schedule. Enter loads a scene,
// builds the library tree and lets 1.2 seconds pass, so later timings start from there. Leave and
// Return switch the pause state and step one frame so that the change takes effect. The game link,
// the ad lock and the banner state are static, so a test that runs several cases rebuilds the
// fixture for each.
class ApplicationMonitorTest : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        for (const char* name : {"Start", "Model1"}) {
            // Both scenes start with a hidden Watch_panel, which a case can switch on to stand for
            // an open offer.
            e->scenes().Register(
                name, [](engine::Engine& en) { en.CreateObject("Watch_panel").SetActive(false); });
        }
    }
    void Enter(const std::string& scene) {
        e->scenes().LoadScene(scene);
        Build();
        Seconds(1.2f);
    }
    engine::GameObject* Panel() {
        return VelkoLib::Common::instance().FindObject("VelkoUI", "Continue_panel");
    }
    void Leave() {
        e->SetApplicationPaused(true);
        e->Step(adstest::kFrame);
    }
    void Return() {
        e->SetApplicationPaused(false);
        e->Step(adstest::kFrame);
    }
};

TEST_F(ApplicationMonitorTest, WelcomeBackGate) {
    struct Case {
        const char* scene;
        bool watchPanel;
        bool ading;
        bool gameOver;
        bool shown;
    };
    const Case cases[] = {
        {"Model1", false, false, false, true}, {"Start", false, false, false, false},
        {"Model1", true, false, false, false},  // the revive offer is up
        {"Model1", false, true, false, false},  // an ad is on screen
        {"Model1", false, false, true, false},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once and will call TearDown at the end, so this
        // order keeps the calls paired while each case gets a fresh fixture.
        TearDown();
        SetUp();
        Enter(c.scene);
        for (const auto& root : e->roots()) {
            if (root->name() == "Watch_panel") root->SetActive(c.watchPanel);
        }
        if (c.ading) VelkoLib::Ading::instance().Lock();
        // The flag is copied into the callback, so it does not depend on the loop's case. The
        // callbacks not named here stay empty.
        ApplicationMonitor::SetGameLink({.IsGameOver = [over = c.gameOver] { return over; }});
        Leave();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->activeSelf(), c.shown)
            << c.scene << c.watchPanel << c.ading << c.gameOver;
        // Game time halts only together with the panel; a refused panel must leave it running.
        EXPECT_EQ(e->time().timeScale, c.shown ? 0.0f : 1.0f);
        Return();
    }
}

TEST_F(ApplicationMonitorTest, WelcomeBackHaltsPlayAndContinueResumesIt) {
    // The counters catch a callback that runs twice as well as one that never runs.
    Enter("Model1");
    int hidden = 0, shownAgain = 0, before = 0, after = 0;
    ApplicationMonitor::SetGameLink({.IsMergeSeven = [] { return true; },
                                     .Mode7HideNewChess = [&] { ++hidden; },
                                     .Mode7ShowNewChess = [&] { ++shownAgain; }});
    VelkoLib::InterTiming::SetAdBreakBefore([&] { ++before; });
    VelkoLib::InterTiming::SetAdBreakAfter([&] { ++after; });
    Leave();
    ASSERT_TRUE(Panel()->activeSelf());
    engine::GameObject* content = Panel()->Find("Content");
    // The content waits at scale 0 while the app is away and grows only after the return.
    EXPECT_EQ(content->localScale().x, 0.0f);
    EXPECT_EQ(Panel()->FindDescendant("Title")->GetComponent<engine::Text>()->text,
              "Welcome back to our game!");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(before, 1);
    Return();
    Seconds(0.6f);  // the pop-in runs in real time although the game is halted
    EXPECT_NEAR(content->localScale().x, 1.0f, 1e-3f);

    // The ad clock is set to 60 seconds before continuing. The call below then hides the panel,
    // restarts game time, shows the piece again and ends the break, all without a frame being
    // stepped.
    VelkoLib::InterTiming::Instance()->timing->SetCurrTime(60.0f);
    VelkoLib::ResetAD::EnterForgroundShowInter();
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(e->time().timeScale, 1.0f);
    EXPECT_EQ(shownAgain, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(VelkoLib::InterTiming::Instance()->isAdBreaking);  // "EnterForeground" was asked
    EXPECT_EQ(VelkoLib::InterTiming::Instance()->timingName, "EnterForeground");
}

TEST_F(ApplicationMonitorTest, IdleTimeCountsFromTheLastRelease) {
    Enter("Model1");
    Seconds(3.0f);
    EXPECT_EQ(ApplicationMonitor::IdleTime(), 0.0f);  // no touch yet
    e->input().PointerDown({100, 100});
    Seconds(0.5f);
    e->input().PointerUp();
    Seconds(2.0f);
    // Two seconds count from the release; counting from the press would give 2.5.
    EXPECT_NEAR(ApplicationMonitor::IdleTime(), 2.0f, 0.05f);
    e->input().PointerDown({100, 100});
    e->Step(adstest::kFrame);
    // A new press sets the idle time back to 0 while the finger is still down.
    EXPECT_EQ(ApplicationMonitor::IdleTime(), 0.0f);
}

TEST_F(ApplicationMonitorTest, BannerScheduleAtTwentySixtyAndThenEveryThreeToFiveMinutes) {
    Enter("Model1");
    auto* sandbox = adsdk::SandboxAds::Instance();
    VelkoLib::AdsManager::instance().PreLoadBanner(VelkoLib::AD_ADMOB);
    // With the 1.2 seconds spent in Enter this reaches 19.2 seconds, just short of the first
    // banner at 20; the next two seconds pass it.
    Seconds(18.0f);
    EXPECT_FALSE(sandbox->BannerShown("admob"));
    Seconds(2.0f);
    EXPECT_TRUE(sandbox->BannerShown("admob"));
    EXPECT_EQ(ApplicationMonitor::bannerCheckTwo, 1);
    // Brings the total to 62.2 seconds, past the second step at 60, which clears the check value.
    Seconds(41.0f);
    EXPECT_EQ(ApplicationMonitor::bannerCheckTwo, 0);
    // The total is now 180.7 seconds, just past the refresh at 180. The timer has therefore
    // restarted and reads under 2, and the next interval has been drawn from 180 to 299 seconds.
    Seconds(118.5f);
    const int next = ApplicationMonitor::instance()->bannerNextFreshTime;
    EXPECT_GE(next, 180);
    EXPECT_LE(next, 299);
    EXPECT_LT(ApplicationMonitor::instance()->bannerAutoFreshTime, 2.0f);
}

}  // namespace
