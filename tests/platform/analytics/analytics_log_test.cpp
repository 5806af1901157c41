// Analytics substitutes: observers, and one JSON line per event per service.
#include "platform/analytics/analytics_log.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/analytics_clients.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"

namespace {

// Of three events only "a" is counted: "dropped" goes to a client that was not started, and "b"
// comes after the observer's scope has ended.
TEST(AnalyticsLog, ObserversSeeEventsWhileTheyLive) {
    // The clients are shared by the whole process, so an earlier test could have left the Facebook
    // one started.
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
    // Starting this client logs an event of its own, so the tracked event is the second line of
    // the file.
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
    // Exactly two lines: the Facebook event went to its own service's file.
    EXPECT_FALSE(std::getline(in, line));

    std::ifstream fb(e.dataFolder().Root() / "analytics" / "facebook.jsonl");
    ASSERT_TRUE(std::getline(fb, line));
    // A zero value must still be written. A missing key would read as null, which does not equal
    // 0.0.
    EXPECT_EQ(nlohmann::json::parse(line)["value"], 0.0);
    engine::ResetAnalyticsClients();
}

// The logs are the player's (user-only) and bounded: a full file moves to
// "<file>.1" and a new one starts, and no line is split or lost on the way.
TEST(AnalyticsLog, LogsAreUserOnlyAndRotateAtTheCap) {
    engine::Engine e;
    engine::AnalyticsEvent event;
    event.service = "talkingdata";
    event.event = "Tick";
    event.parameters = {{"pad", std::string(1000, 'p')}};
    // The extra byte is the newline. The size is taken before `time` is set, so the lines per file
    // are an estimate.
    const std::size_t lineSize = engine::AnalyticsEventJson(event).size() + 1;
    const std::size_t perFile = engine::kAnalyticsLogCap / lineSize;
    // Two and a half files' worth, so the log rotates more than once: if 100 lines fit, 250 are
    // written and the oldest are gone by the end.
    const int events = static_cast<int>(perFile * 2 + perFile / 2);
    for (int k = 0; k < events; ++k) {
        // The time field carries a running number, which is read back below to check the order.
        event.time = std::to_string(k);
        engine::RecordAnalyticsEvent(event);
    }
    const auto dir = e.dataFolder().Root() / "analytics";
    const auto file = dir / "talkingdata.jsonl";
    const auto older = dir / "talkingdata.jsonl.1";
    struct stat info {};
    for (const auto& p : {dir, file, older}) {
        SCOPED_TRACE(p.string());
        ASSERT_EQ(stat(p.c_str(), &info), 0);
        // The mask 077 keeps the permission bits of group and others, all of which must be clear.
        EXPECT_EQ(info.st_mode & 077, 0u);
        if (p != dir) EXPECT_LE(static_cast<std::size_t>(info.st_size), engine::kAnalyticsLogCap);
    }
    // Only one older file is kept, so a later rotation replaces it.
    EXPECT_FALSE(std::filesystem::exists(dir / "talkingdata.jsonl.2"));
    // The newest events, in order, whole lines across both files.
    std::vector<int> seen;
    // The older file is read first so that the numbers rise across both.
    for (const auto& p : {older, file}) {
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);) {
            seen.push_back(std::stoi(nlohmann::json::parse(line)["time"].get<std::string>()));
        }
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), events - 1);
    // The first number need not be 0, but each step must be exactly 1: a lost line would leave a
    // gap and a repeated one a step of 0.
    for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] + 1);
}

}  // namespace
