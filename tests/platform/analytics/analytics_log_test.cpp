// Analytics substitutes: observers, and one JSON line per event per service.
#include "platform/analytics/analytics_log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_clients.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace {

TEST(AnalyticsLog, ObserversSeeEventsWhileTheyLive) {
    engine::ResetAnalyticsClients();
    int seen = 0;
    {
        engine::AnalyticsObserver observer([&](const engine::AnalyticsEvent&) { ++seen; });
        engine::TalkingDataClient::Get().OnEvent("a");
        engine::FacebookAppEventsClient::Get().LogAppEvent("dropped");  // not initialised
    }
    engine::TalkingDataClient::Get().OnEvent("b");
    EXPECT_EQ(seen, 1);
}

TEST(AnalyticsLog, LinesCarryServiceEventLabelParametersAndTime) {
    engine::Engine e;
    engine::ResetAnalyticsClients();
    engine::AppsFlyerClient::Get().init("key", "cb");
    engine::AppsFlyerClient::Get().trackRichEvent("InterShow_G1", {{"InterShow_G1", "1"}});
    engine::FacebookAppEventsClient::Get().Init("", {});
    engine::FacebookAppEventsClient::Get().LogAppEvent("show_inter", 0.0, {{"ad_name", "x"}});
    std::ifstream in(e.dataFolder().Root() / "analytics" / "appsflyer.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(nlohmann::json::parse(line)["event"], "app_launch");  // the start has its own line
    ASSERT_TRUE(std::getline(in, line));
    const auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["service"], "appsflyer");
    EXPECT_EQ(j["event"], "InterShow_G1");
    EXPECT_EQ(j["label"], "");
    EXPECT_EQ(j["parameters"]["InterShow_G1"], "1");
    EXPECT_EQ(j["time"].get<std::string>().size(), 24u);  // 2026-01-01T00:00:00.000Z
    EXPECT_FALSE(std::getline(in, line));

    std::ifstream fb(e.dataFolder().Root() / "analytics" / "facebook.jsonl");
    ASSERT_TRUE(std::getline(fb, line));
    EXPECT_EQ(nlohmann::json::parse(line)["value"], 0.0);
    engine::ResetAnalyticsClients();
}

}  // namespace
