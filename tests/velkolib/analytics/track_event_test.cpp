// The analytics facade: its three forms, the Facebook gate, AppsFlyer, the
// log lines, and the services' JSON lines in the data folder.
#include "velkolib/analytics/track_event.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "log_capture.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/analytics/analytics_setup.hpp"
#include "velkolib/config/configuration.hpp"

namespace velkolib_test {
namespace {

using VelkoLib::TrackEvent;

// Analytics clients, configuration and the started flag are shared by the whole process, so the
// fixture resets them both before and after each test. The observer collects every event that
// reaches a service, while FileLines reads what was written to disk.
class TrackEventTest : public ::testing::Test {
  protected:
    TrackEventTest() {
        engine::ResetAnalyticsClients();
        VelkoLib::Configuration::ResetToBuiltIn();
        // Statistics starts a session only while this flag is false. Left true by an earlier test,
        // it would stop the session tests from starting one.
        VelkoLib::Statistics::started = false;
    }
    ~TrackEventTest() override {
        engine::ResetAnalyticsClients();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::Statistics::started = false;
    }
    std::vector<nlohmann::json> FileLines(const std::string& service) {
        std::vector<nlohmann::json> out;
        // A missing file gives an empty list. A line that is not complete JSON makes the parser
        // throw, which fails the test.
        std::ifstream in(e.dataFolder().Root() / "analytics" / (service + ".jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    engine::Engine e;
    // The list is declared before the observer that writes to it. Members are destroyed in reverse
    // order, so the observer goes first and never writes to a dead list.
    std::vector<engine::AnalyticsEvent> events;
    engine::AnalyticsObserver observer{
        [this](const engine::AnalyticsEvent& ev) { events.push_back(ev); }};
};

TEST_F(TrackEventTest, OneParameterFormLogsAndFansOut) {
    LogCapture log;
    TrackEvent::Track("UseProp", "Type", "Sccior_01");
    EXPECT_TRUE(log.Has("--track UseProp Type Sccior_01"));
    EXPECT_TRUE(log.Has("--FB log event faile because not init"));
    // The event still reaches TalkingData while Facebook is skipped, so a closed gate on one
    // service does not hold up the other.
    ASSERT_EQ(events.size(), 1u);  // Facebook is not initialised yet
    EXPECT_EQ(events[0].service, "talkingdata");
    EXPECT_EQ(events[0].label, "Type");
    EXPECT_EQ(events[0].parameters, (std::map<std::string, std::string>{{"Type", "Sccior_01"}}));

    VelkoLib::Configuration::FACEBOOK_APP_ID = "numbloom-test-app";
    engine::GameObject& host = e.CreateObject("Analytics");
    host.AddComponent<VelkoLib::FacebookAnalytics>();  // initialises and activates
    // Adding the component sends an activation event of its own. Clearing here leaves just the two
    // events of the next Track call, TalkingData first and Facebook second.
    events.clear();
    TrackEvent::Track("UseProp", "Type", "Freash_01");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].service, "facebook");
    EXPECT_EQ(events[1].value, 0.0);
    EXPECT_EQ(events[1].parameters.at("Type"), "Freash_01");
}

TEST_F(TrackEventTest, PlainAndMapFormsAndAppsFlyer) {
    TrackEvent::Track("plain");
    TrackEvent::Track("map", "label", {{"a", "1"}, {"b", "2"}});
    TrackEvent::AFTrack("dropped");  // AppsFlyer not started: the client drops it
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, "plain");
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(events[1].parameters.size(), 2u);

    VelkoLib::Configuration::APPSFLYER_DEV_KEY = "abcdefghijklmnopqrstuv";
    engine::GameObject& host = e.CreateObject("Analytics");
    host.AddComponent<VelkoLib::AppsFlyerSetup>();
    // The component gets a frame to start the client. Its launch event is then cleared, so that
    // the next check sees one event.
    e.Step(1.0f / 60.0f);
    events.clear();
    TrackEvent::AFTrack("PlayTime_TwoN_1");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].service, "appsflyer");
    // An AppsFlyer event carries its own name as the single parameter key, with the value 1.
    EXPECT_EQ(events[0].parameters, (std::map<std::string, std::string>{{"PlayTime_TwoN_1", "1"}}));
}

TEST_F(TrackEventTest, PlaceholderAppsFlyerKeysNeverStartIt) {
    for (const char* key : {"", "unused", "none"}) {
        // The clients are reset for each key, so a client started by one value could not be
        // mistaken for the result of the next.
        engine::ResetAnalyticsClients();
        VelkoLib::Configuration::APPSFLYER_DEV_KEY = key;
        engine::GameObject& host = e.CreateObject("Analytics");
        host.AddComponent<VelkoLib::AppsFlyerSetup>();
        e.Step(1.0f / 60.0f);
        EXPECT_FALSE(engine::AppsFlyerClient::Get().started()) << key;
    }
}

TEST_F(TrackEventTest, TalkingDataSessionStartsOncePerProcessAndKeysStayOutOfTheLog) {
    VelkoLib::Configuration::TALKING_DATA_APP_KEY = "0123456789ABCDEF0123456789ABCDEF";
    LogCapture log;
    engine::GameObject& a = e.CreateObject("A");
    a.AddComponent<VelkoLib::Statistics>();
    EXPECT_TRUE(log.Has("talking data start...!!!!!!!!!!"));
    EXPECT_TRUE(engine::TalkingDataClient::Get().sessionRunning());
    // From here new lines go to the second capture. The first keeps what it already holds, so the
    // start line found there cannot hide a second start.
    LogCapture again;
    e.CreateObject("B").AddComponent<VelkoLib::Statistics>();
    EXPECT_FALSE(again.Has("talking data start...!!!!!!!!!!"));
    // The key is this 16-character run twice over, so searching for one half would also find a key
    // that was logged only in part.
    EXPECT_FALSE(log.Mentions("0123456789ABCDEF"));
    e.Destroy(a);
    // Destruction takes effect on the next frame. Destroying the first component ends the session
    // although the second one still exists.
    e.Step(1.0f / 60.0f);
    EXPECT_TRUE(again.Has("onDestroy"));
    EXPECT_FALSE(engine::TalkingDataClient::Get().sessionRunning());
}

// A service without its key in the settings is never started, says so once,
// and the other services start as usual.
TEST_F(TrackEventTest, AServiceWithoutAKeyIsNotStarted) {
    struct Case {
        const char* what;
        // Points at the live setting, so the case can clear it. The same pointer later tells which
        // service was left without a key.
        std::string* key;
        const char* line;
        std::function<bool()> started;
    };
    const Case cases[] = {
        {"TalkingData", &VelkoLib::Configuration::TALKING_DATA_APP_KEY,
         "--talking data not started: no app key in the settings",
         [] { return engine::TalkingDataClient::Get().sessionRunning(); }},
        {"Facebook", &VelkoLib::Configuration::FACEBOOK_APP_ID,
         "--facebook analytics not started: no app id in the settings",
         [] { return engine::FacebookAppEventsClient::Get().IsInitialized(); }},
        {"AppsFlyer", &VelkoLib::Configuration::APPSFLYER_DEV_KEY,
         "--appsflyer not started: no developer key in the settings",
         [] { return engine::AppsFlyerClient::Get().started(); }},
    };
    for (const Case& c : cases) {
        engine::ResetAnalyticsClients();
        VelkoLib::Statistics::started = false;
        VelkoLib::Configuration::TALKING_DATA_APP_KEY = "0123456789ABCDEF0123456789ABCDEF";
        VelkoLib::Configuration::FACEBOOK_APP_ID = "numbloom-test-app";
        VelkoLib::Configuration::APPSFLYER_DEV_KEY = "abcdefghijklmnopqrstuv";
        // All three keys are filled in first and then one is cleared, so each case differs from a
        // full start by a single setting. The earlier cases leave no trace.
        c.key->clear();
        LogCapture log;
        engine::GameObject& host = e.CreateObject("Analytics");
        host.AddComponent<VelkoLib::Statistics>();
        auto& facebook = host.AddComponent<VelkoLib::FacebookAnalytics>();
        host.AddComponent<VelkoLib::AppsFlyerSetup>();
        e.Step(1.0f / 60.0f);
        // Coming back from the background tries the Facebook start again. The refusal must not be
        // logged a second time, which is why the count below is exactly 1.
        facebook.OnApplicationPause(false);  // back from the background: tried again, quietly
        EXPECT_FALSE(c.started()) << c.what;
        const auto lines = log.Lines();
        // Matching on the start of the line allows for the newline that the logger adds.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }),
                  1)
            << c.what;
        // The pointer comparison reads as: running unless this case cleared that key. In the
        // Facebook case it expects TalkingData and AppsFlyer to be started and Facebook not.
        EXPECT_EQ(engine::TalkingDataClient::Get().sessionRunning(), c.key != cases[0].key)
            << c.what;
        EXPECT_EQ(engine::FacebookAppEventsClient::Get().IsInitialized(), c.key != cases[1].key)
            << c.what;
        EXPECT_EQ(engine::AppsFlyerClient::Get().started(), c.key != cases[2].key) << c.what;
        // The host is removed and a frame stepped before the next case, so its components cannot
        // act on the clients that case resets.
        e.Destroy(host);
        e.Step(1.0f / 60.0f);
    }
}

TEST_F(TrackEventTest, ServiceStartsAreLoggedAsLaunchLines) {
    VelkoLib::Configuration::TALKING_DATA_APP_KEY = "0123456789ABCDEF0123456789ABCDEF";
    VelkoLib::Configuration::FACEBOOK_APP_ID = "numbloom-test-app";
    VelkoLib::Configuration::APPSFLYER_DEV_KEY = "abcdefghijklmnopqrstuv";
    engine::GameObject& host = e.CreateObject("Analytics");
    host.AddComponent<VelkoLib::Statistics>();
    auto& facebook = host.AddComponent<VelkoLib::FacebookAnalytics>();
    host.AddComponent<VelkoLib::AppsFlyerSetup>();
    e.Step(1.0f / 60.0f);
    // Going to the background sends nothing. The second activation in the list below therefore
    // comes from the return alone.
    facebook.OnApplicationPause(true);   // leaving: nothing
    facebook.OnApplicationPause(false);  // back: activated again
    e.Destroy(host);
    e.Step(1.0f / 60.0f);
    std::vector<std::string> seen;
    for (const auto& ev : events) seen.push_back(ev.service + ":" + ev.event);
    // The order matters as much as the content: each service starts in the order its component was
    // added, the return activates Facebook again, and the session stops when the host is
    // destroyed.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "talkingdata:session_start", "facebook:fb_mobile_activate_app",
                        "appsflyer:app_launch", "facebook:fb_mobile_activate_app",
                        "talkingdata:session_stop"}));
    EXPECT_EQ(events[0].parameters.at("channel"), "googleplay");
}

TEST_F(TrackEventTest, EveryEventBecomesOneJsonLineOfItsService) {
    // Calling the client directly opens the Facebook gate without the component, so no activation
    // event is sent and the Facebook file holds exactly the two tracked events.
    engine::FacebookAppEventsClient::Get().Init("", {});
    TrackEvent::Track("EntryMode", "ModeIndex", "07");
    // The value contains quotes and a line break. Both have to be escaped in the file, since a raw
    // line break would split the record and give three lines where two are expected.
    TrackEvent::Track("EntryMode", "ModeIndex", "\"quoted\"\nline");
    const auto lines = FileLines("talkingdata");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "talkingdata");
    EXPECT_EQ(lines[0]["event"], "EntryMode");
    EXPECT_EQ(lines[0]["label"], "ModeIndex");
    EXPECT_EQ(lines[0]["parameters"]["ModeIndex"], "07");
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_EQ(lines[1]["parameters"]["ModeIndex"], "\"quoted\"\nline");
    EXPECT_EQ(FileLines("facebook").size(), 2u);
}

}  // namespace
}  // namespace velkolib_test
