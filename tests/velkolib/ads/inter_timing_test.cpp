// The ad clock, the timing points and the one-second ad break.
#include "velkolib/ads/inter_timing.hpp"

#include "ads_fixture.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/ads/ading.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using VelkoLib::InterTiming;

class InterTimingTest : public adstest::AdsFixture {
  protected:
    void BuildWithFill(int fillPercent) {
        Build();
        for (auto& [name, b] : adsdk::SandboxAds::Instance()->networkDefaults)
            b.fillPercent = fillPercent;
        Seconds(1.2f);  // start-up and the first loads
    }
    InterTiming& Timing() { return *InterTiming::Instance(); }
    engine::GameObject* AdBreak() {
        return VelkoLib::Common::instance().FindObject("VelkoUI", "AdBreak");
    }
};

TEST_F(InterTimingTest, TheClockMustReachThePeriod) {
    struct Case {
        float clock;
        int fill;
        bool shown;
        std::vector<std::string> afEvents;
    };
    const Case cases[] = {
        {59.9f, 100, false, {}},
        {60.0f, 0, false, {"InterShouldShow", "InterShow_NO"}},
        {60.0f, 100, true, {"InterShouldShow", "InterShow_G1"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        BuildWithFill(c.fill);
        Timing().timing->SetCurrTime(c.clock);
        EXPECT_EQ(InterTiming::InterShowTiming("PlayReStart"), c.shown) << c.clock << " " << c.fill;
        EXPECT_EQ(Events("appsflyer"), c.afEvents) << c.clock << " " << c.fill;
        EXPECT_EQ(Timing().isAdBreaking, c.shown);
    }
}

TEST_F(InterTimingTest, FirstInterstitialEventsOncePerLaunchAtMainStart) {
    BuildWithFill(0);
    for (int i = 0; i < 2; ++i) {
        Timing().timing->SetCurrTime(61.0f);
        InterTiming::InterShowTiming("MainStart");
    }
    const auto af = Events("appsflyer");
    EXPECT_EQ(std::count(af.begin(), af.end(), "InterFirstShouldShow"), 1);
    EXPECT_EQ(std::count(af.begin(), af.end(), "InterShouldShow"), 2);
}

TEST_F(InterTimingTest, BreakShowsOverlayThenTheAdAndRunsTheAfterHookTwice) {
    BuildWithFill(100);
    int before = 0, after = 0;
    InterTiming::SetAdBreakBefore([&] { ++before; });
    InterTiming::SetAdBreakAfter([&] { ++after; });
    Timing().timing->SetCurrTime(60.0f);
    ASSERT_TRUE(InterTiming::InterShowTiming("MainStart"));
    EXPECT_EQ(before, 1);
    ASSERT_NE(AdBreak(), nullptr);
    EXPECT_TRUE(AdBreak()->activeSelf());
    EXPECT_EQ(e->prefs().GetFloat(InterTiming::COUNT_TIME), 0.0f);
    EXPECT_LT(Timing().GetCurrTime(), 0.1f);

    auto* sandbox = adsdk::SandboxAds::Instance();
    Seconds(0.9f);
    EXPECT_EQ(sandbox->CurrentCard(), nullptr);
    Seconds(0.2f);  // the one-second break is over: the ad is up
    ASSERT_NE(sandbox->CurrentCard(), nullptr);
    EXPECT_TRUE(VelkoLib::Ading::instance().ading);
    EXPECT_EQ(Params("talkingdata", "InterAdsPos", "Position"),
              std::vector<std::string>{"MainStart"});
    EXPECT_EQ(Params("talkingdata", "show_inter", "ad_name"),
              std::vector<std::string>{"AD_FACEBOOK10_N1"});

    Seconds(1.0f);  // "HiddenTimer": the overlay goes while the ad still shows
    EXPECT_FALSE(Timing().isAdBreaking);
    EXPECT_FALSE(AdBreak()->activeSelf());
    EXPECT_EQ(after, 1);
    Seconds(5.0f);  // the sandbox ad closes by itself; its close event closes the break again
    EXPECT_EQ(sandbox->CurrentCard(), nullptr);
    EXPECT_EQ(after, 2);
    Seconds(0.6f);
    EXPECT_FALSE(VelkoLib::Ading::instance().ading);
}

TEST_F(InterTimingTest, ARewardedVideoRestartsTheClock) {
    BuildWithFill(100);
    Timing().timing->SetCurrTime(75.0f);
    VelkoLib::VideoAD::ShowADVideo("RewardedTips");
    EXPECT_LT(Timing().GetCurrTime(), 0.1f);
    EXPECT_FALSE(InterTiming::InterShowTiming("EndStart"));
}

TEST_F(InterTimingTest, ClockIsSavedEveryTwentySecondsAndCarriedOverOnRequest) {
    e->prefs().SetFloat(InterTiming::COUNT_TIME, 50.0f);
    BuildWithFill(100);
    EXPECT_EQ(e->prefs().GetFloat(InterTiming::COUNT_TIME), 50.0f);  // 1.2 s is not 20 s past 50
    Timing().AddTimeStore();
    EXPECT_NEAR(Timing().GetCurrTime(), 51.2f, 0.05f);
    Seconds(9.0f);
    EXPECT_TRUE(InterTiming::InterShowTiming("PlayReStart"));

    Seconds(1.1f);  // the show step restarts the clock once more
    Seconds(23.0f);
    EXPECT_NEAR(e->prefs().GetFloat(InterTiming::COUNT_TIME), 20.0f, 0.1f);
}

TEST_F(InterTimingTest, TheClockCountsTheFramesEveryStepStandsFor) {
    // A minute of play in steps of different lengths: the window's frames,
    // its slower pace on a still screen, and the long steps that make up a
    // sleep (the frame clamp). None loses the frames it stands for.
    struct Case {
        float step;
        int steps;
    };
    const Case cases[] = {
        {1.0f / 60.0f, 3600}, {1.0f / 30.0f, 1800}, {1.0f / 3.0f, 180}, {0.25f, 240}, {0.01f, 6000},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        BuildWithFill(100);
        Timing().timing->SetCurrTime(0.0f);
        for (int k = 0; k < c.steps; ++k) e->Step(c.step);
        EXPECT_NEAR(Timing().GetCurrTime(), 60.0f, 1.0f / 60.0f) << "steps of " << c.step << " s";
    }
}

TEST_F(InterTimingTest, ABreakNeverOutlivesItsScene) {
    e->scenes().Register("A", [](engine::Engine& en) { en.CreateObject("PlayA"); });
    e->scenes().Register("B", [](engine::Engine& en) { en.CreateObject("PlayB"); });
    e->scenes().LoadScene("A");
    BuildWithFill(100);
    int after = 0;
    InterTiming::SetAdBreakAfter([&] { ++after; });
    Timing().timing->SetCurrTime(60.0f);
    ASSERT_TRUE(InterTiming::InterShowTiming("MainStart"));
    e->scenes().LoadScene("B");
    e->Step(adstest::kFrame);
    EXPECT_FALSE(Timing().isAdBreaking);
    EXPECT_FALSE(AdBreak()->activeSelf());
    Seconds(3.0f);
    EXPECT_EQ(adsdk::SandboxAds::Instance()->CurrentCard(), nullptr);  // its show step is cancelled
    EXPECT_EQ(after, 0);  // the hook of the unloaded scene is gone
}

TEST_F(InterTimingTest, DiagnosticsOverlayShowsTheClockAndEverySlot) {
    BuildWithFill(100);
    VelkoLib::Common::instance().logOpen = true;
    Timing().timing->SetCurrTime(42.5f);
    Seconds(0.5f);
    const std::string text = VelkoLib::Common::instance()
                                 .FindObject("VelkoUI", "LogShowText")
                                 ->GetComponent<engine::Text>()
                                 ->text;
    // Clock-period, interstitial slots-group 2-group 3, video slots-groups, test switch, codes.
    EXPECT_EQ(text.substr(0, text.find('\n')), "42-60 111111-1-0 111111-0-0 0-0-0");
    EXPECT_EQ(text.substr(text.find('\n'), 2), "\nv");
}

TEST(AdingTest, AReleaseHalfASecondLaterOverwritesALockTakenMeanwhile) {
    VelkoLib::ResetVelkoLibAdsState();
    engine::Engine e;
    auto& ading = VelkoLib::Ading::instance();
    auto seconds = [&](float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) e.Step(adstest::kFrame);
    };
    ading.Lock();
    ading.Unlock();
    seconds(0.2f);
    ading.Unlock();
    seconds(0.1f);
    ading.Lock();
    seconds(0.25f);  // the first release fires
    EXPECT_FALSE(ading.ading);
    ading.Lock();
    seconds(0.2f);  // the second release fires too
    EXPECT_FALSE(ading.ading);
    VelkoLib::ResetVelkoLibAdsState();
}

}  // namespace
