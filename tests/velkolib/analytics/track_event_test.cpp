// The analytics facade: its three forms, the Facebook gate, AppsFlyer, the
// log lines, and the services' JSON lines in the data folder.
#include "velkolib/analytics/track_event.hpp"

#include <gtest/gtest.h>

#include <fstream>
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

class TrackEventTest : public ::testing::Test {
  protected:
    TrackEventTest() {
        engine::ResetAnalyticsClients();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::Statistics::started = false;
    }
    ~TrackEventTest() override {
        engine::ResetAnalyticsClients();
        VelkoLib::Configuration::ResetToBuiltIn();
        VelkoLib::Statistics::started = false;
    }
    std::vector<nlohmann::json> FileLines(const std::string& service) {
        std::vector<nlohmann::json> out;
        std::ifstream in(e.dataFolder().Root() / "analytics" / (service + ".jsonl"));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    engine::Engine e;
    std::vector<engine::AnalyticsEvent> events;
    engine::AnalyticsObserver observer{
        [this](const engine::AnalyticsEvent& ev) { events.push_back(ev); }};
};

TEST_F(TrackEventTest, OneParameterFormLogsAndFansOut) {
    LogCapture log;
    TrackEvent::Track("UseProp", "Type", "Sccior_01");
    EXPECT_TRUE(log.Has("--track UseProp Type Sccior_01"));
    EXPECT_TRUE(log.Has("--FB log event faile because not init"));
    ASSERT_EQ(events.size(), 1u);  // Facebook is not initialised yet
    EXPECT_EQ(events[0].service, "talkingdata");
    EXPECT_EQ(events[0].label, "Type");
    EXPECT_EQ(events[0].parameters, (std::map<std::string, std::string>{{"Type", "Sccior_01"}}));

    engine::GameObject& host = e.CreateObject("Analytics");
    host.AddComponent<VelkoLib::FacebookAnalytics>();  // initialises and activates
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
    e.Step(1.0f / 60.0f);
    events.clear();
    TrackEvent::AFTrack("PlayTime_TwoN_1");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].service, "appsflyer");
    EXPECT_EQ(events[0].parameters, (std::map<std::string, std::string>{{"PlayTime_TwoN_1", "1"}}));
}

TEST_F(TrackEventTest, PlaceholderAppsFlyerKeysNeverStartIt) {
    for (const char* key : {"", "unused", "none"}) {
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
    LogCapture again;
    e.CreateObject("B").AddComponent<VelkoLib::Statistics>();
    EXPECT_FALSE(again.Has("talking data start...!!!!!!!!!!"));
    EXPECT_FALSE(log.Mentions("0123456789ABCDEF"));
    e.Destroy(a);
    e.Step(1.0f / 60.0f);
    EXPECT_TRUE(again.Has("onDestroy"));
    EXPECT_FALSE(engine::TalkingDataClient::Get().sessionRunning());
}

TEST_F(TrackEventTest, EveryEventBecomesOneJsonLineOfItsService) {
    engine::FacebookAppEventsClient::Get().Init("", {});
    TrackEvent::Track("EntryMode", "ModeIndex", "07");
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
