// The play-time counter with its two interstitial checks, and the menu key's
// share.
#include "presentation/use_timing.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "platform/ads/sandbox_ads.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/share.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace {

// Drives the play-time counter through stepped frames and watches three things: the stored time,
// the running time and the analytics events that a shown interstitial leaves behind. The fixture
// supplies an engine with two empty scenes, and BuildAds adds the ad networks for the tests that
// need an interstitial. The ad state, the analytics clients and GlobalManager outlive an engine,
// so they are reset around each fixture test. The share test stands apart, with its own engine and
// a clipboard sink to catch the text.
constexpr float kFrame = 1.0f / 60.0f;

class UseTimingTest : public ::testing::Test {
  protected:
    UseTimingTest() {
        VelkoLib::ResetVelkoLibAdsState();
        VelkoLib::Configuration::ResetToBuiltIn();
        engine::ResetAnalyticsClients();
        GlobalManager::ResetInstance();
        e = std::make_unique<engine::Engine>(engine::EngineOptions{3});
        for (const char* scene : {"Model1", "End"})
            e->scenes().Register(scene, [](engine::Engine&) {});
    }
    ~UseTimingTest() override {
        // The engine goes first, so its objects are torn down before the shared state they may use
        // is reset.
        e.reset();
        VelkoLib::ResetVelkoLibAdsState();
        engine::ResetAnalyticsClients();
        GlobalManager::ResetInstance();
    }
    // The library's tree with networks that load in a second; fill 0 leaves
    // no interstitial ready.
    void BuildAds(int fill) {
        // The tree is built before the sandbox is asked for, since its pointer is used at once.
        // Three seconds then leave ample room for loads that take one.
        VelkoLib::BuildVelkoUI(*e);
        auto* ads = adsdk::SandboxAds::Instance();
        for (const char* net : {"admob", "facebook", "applovin", "unity"})
            ads->networkDefaults[net] = adsdk::NetworkBehaviour{1.0f, 1.0f, fill, false, false};
        Seconds(3.0f);
    }
    // The frame stepped here starts the counter and is already counted, which is why later
    // expectations carry an extra 1/60 s.
    UseTiming& MakeCounter() {
        auto& counter = e->CreateObject("UseTiming").AddComponent<UseTiming>();
        e->Step(kFrame);
        return counter;
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 19 s gives 1140 frames.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) e->Step(kFrame);
    }
    // Returns one entry per matching event, holding its first parameter's value. An event without
    // parameters adds an empty string, so the size is still the number of events.
    std::vector<std::string> Reported(const std::string& eventId) const {
        std::vector<std::string> out;
        for (const auto& ev : events) {
            if (ev.service == "talkingdata" && ev.event == eventId)
                out.push_back(ev.parameters.empty() ? "" : ev.parameters.begin()->second);
        }
        return out;
    }

    std::unique_ptr<engine::Engine> e;
    std::vector<engine::AnalyticsEvent> events;
    // Declared after events, so it is destroyed before the vector its callback appends to.
    engine::AnalyticsObserver observer{
        [this](const engine::AnalyticsEvent& ev) { events.push_back(ev); }};
};

TEST_F(UseTimingTest, CountsFromZeroOnAFirstRunAndStoresEveryTwentySeconds) {
    auto& counter = MakeCounter();
    EXPECT_TRUE(e->prefs().HasKey(UseTiming::COUNT_TIME));
    EXPECT_EQ(e->prefs().GetFloat(UseTiming::COUNT_TIME), 0.0f);
    Seconds(19.0f);
    EXPECT_EQ(e->prefs().GetFloat(UseTiming::COUNT_TIME), 0.0f);
    // 21 s passes one store at 20 s; the stored value stays there while the running time goes on.
    Seconds(2.0f);
    EXPECT_NEAR(e->prefs().GetFloat(UseTiming::COUNT_TIME), 20.0f, 0.05f);
    EXPECT_NEAR(counter.GetCurrTime(), 21.0f, 0.05f);
}

TEST_F(UseTimingTest, ARelaunchGoesOnFromTheStoredTime) {
    // Stored before the counter exists, because the old time is picked up when the counter starts.
    e->prefs().SetFloat(UseTiming::COUNT_TIME, 50.0f);
    auto& counter = MakeCounter();
    EXPECT_NEAR(counter.GetCurrTime(), 50.0f + 1.0f / 60.0f, 1e-3f);
}

// The counter counts nominal 60-frames-a-second time, whatever the frame took.
TEST_F(UseTimingTest, CountsFramesNotRealTime) {
    auto& counter = MakeCounter();
    // These 60 frames last 3 s by the engine's clock but count as 1 s; with MakeCounter's frame
    // that makes 61/60.
    for (int i = 0; i < 60; ++i) e->Step(1.0f / 20.0f);
    EXPECT_NEAR(counter.GetCurrTime(), 61.0f / 60.0f, 1e-3f);
}

// The ad clock's stored time belongs to InterTiming alone.
TEST_F(UseTimingTest, NeverWritesTheAdClocksKey) {
    e->prefs().SetFloat(VelkoLib::InterTiming::COUNT_TIME, 33.0f);
    auto& counter = MakeCounter();
    // 45 s goes past the stores at 20 s and 40 s, and the reset then writes zero, so both ways of
    // storing are tried against the ad clock's key.
    Seconds(45.0f);
    counter.ResetSaveTime();
    EXPECT_EQ(e->prefs().GetFloat(VelkoLib::InterTiming::COUNT_TIME), 33.0f);
    EXPECT_EQ(e->prefs().GetFloat(UseTiming::COUNT_TIME), 0.0f);
    EXPECT_EQ(counter.GetCurrTime(), 0.0f);
}

TEST_F(UseTimingTest, ChecksShowAndReportOnlyWhenDueReadyAndAllowed) {
    struct Case {
        const char* what;
        const char* scene;
        float counted;
        int fill;
        bool tutorialSeen;
        bool interstitial;  // the one-parameter check, else ThreeTiming
        std::vector<std::string> reported;
        float counterAfter;  // < 0: unchanged
    };
    // ThreeTiming is due at 95 s but not at 80, and InterShowTiming at 90 but not at 89. A
    // tutorial not yet seen holds back only ThreeTiming on the play screen: the end screen and the
    // one-parameter check still show. On the end screen the reported name gains "End" in front.
    const Case cases[] = {
        {"end screen, due", "End", 95.0f, 100, false, false, {"EndPlayReStart"}, 0.0f},
        {"end screen, 80 s", "End", 80.0f, 100, true, false, {}, -1.0f},
        {"play screen, tutorial seen", "Model1", 95.0f, 100, true, false, {"PlayReStart"}, 0.0f},
        {"play screen, tutorial not seen", "Model1", 95.0f, 100, false, false, {}, -1.0f},
        {"nothing ready", "End", 95.0f, 0, true, false, {}, -1.0f},
        {"one-two check, due", "Model1", 90.0f, 100, false, true, {"PlayReStart"}, 0.0f},
        {"one-two check, 89 s", "Model1", 89.0f, 100, true, true, {}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts over with fresh ad state and a new engine, so a loaded interstitial or a
        // stored time from the row before cannot decide this one.
        VelkoLib::ResetVelkoLibAdsState();
        GlobalManager::ResetInstance();
        e = std::make_unique<engine::Engine>(engine::EngineOptions{3});
        for (const char* scene : {"Model1", "End"})
            e->scenes().Register(scene, [](engine::Engine&) {});
        BuildAds(c.fill);
        e->scenes().LoadScene(c.scene);
        e->Step(kFrame);
        GlobalManager::Instance().SelectMode = GlobalManager::Mode::PlusOne;
        e->prefs().SetInt(GlobalManager::ModeOneFirst, c.tutorialSeen ? 1 : 0);
        auto& counter = MakeCounter();
        // Sets the time directly instead of stepping 95 s. No frame runs afterwards, so the
        // counter can be compared exactly below.
        counter.timing->SetCurrTime(c.counted);
        // Drops whatever was logged while the ads loaded and the scene opened, leaving only what
        // the check itself reports.
        events.clear();
        if (c.interstitial) {
            counter.InterShowTiming("PlayReStart");
        } else {
            counter.ThreeTiming("PlayReStart");
        }
        EXPECT_EQ(Reported("InterTiming"), c.reported);
        EXPECT_EQ(Reported("show_inter").size(), c.reported.size());
        EXPECT_EQ(counter.GetCurrTime(), c.counterAfter < 0 ? c.counted : c.counterAfter);
    }
}

TEST_F(UseTimingTest, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    // The first copy has run a frame before the second is made, so it already holds Instance and
    // the newcomer is the one to go.
    auto& first = MakeCounter();
    e->CreateObject("UseTiming2").AddComponent<UseTiming>();
    e->Step(kFrame);
    EXPECT_EQ(UseTiming::Instance, &first);
    EXPECT_EQ(e->Find("UseTiming2"), nullptr);
    e->scenes().LoadScene("End");
    e->Step(kFrame);
    EXPECT_EQ(UseTiming::Instance, &first);
    EXPECT_NE(e->Find("UseTiming"), nullptr);
}

TEST(ShareKey, TheMenuKeysReleaseSharesTitleAndContent) {
    engine::Engine e;
    std::vector<std::string> clips;
    engine::DeviceBridge::Get().SetClipboardSink([&](const std::string& t) { clips.push_back(t); });
    auto& share = e.CreateObject("Share").AddComponent<Share>();
    share.title = "Numbloom";
    share.content = "Come and play";
    e.Step(kFrame);
    e.input().KeyDown(engine::Key::Menu);
    // The key stays down over two frames and nothing may be shared; only the release sends the
    // text.
    e.Step(kFrame);
    e.Step(kFrame);  // held
    EXPECT_TRUE(clips.empty());
    e.input().KeyUp(engine::Key::Menu);
    e.Step(kFrame);
    e.Step(kFrame);
    EXPECT_EQ(clips, (std::vector<std::string>{"Numbloom\nCome and play"}));
    // The sink refers to the local clips, so it must not stay in the shared bridge after this test
    // returns.
    engine::DeviceBridge::Get().Reset();
}

}  // namespace
