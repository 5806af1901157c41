// A scripted session through the program, headless with a fixed seed: every
// analytics line it writes must be a known event with its parameters, and
// every event the session passes through must be there (launch, first
// interstitial, mode entry, play time, tool use, tool video, Crazy Time
// offer, game over and final score).
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "program_run.hpp"
#include "velkolib/analytics/analytics_setup.hpp"
#include "velkolib/frame/common.hpp"

namespace {

namespace fs = std::filesystem;
using Params = std::map<std::string, std::string>;

// One analytics line: service, event, label and parameters (values are
// regular expressions in the tables below).
struct Line {
    // In a pattern, the service, event and label are compared literally; just the parameter values
    // are read as regular expressions.
    std::string service;
    std::string event;
    std::string label;
    Params parameters;
};

// The whole value has to match: AD_ABC10 and AD_ABC10_x1 do, while AD_abc10 fails on its small
// letters.
constexpr const char* kNetwork = "AD_[A-Z]+10(_[A-Za-z0-9]+)?";
constexpr const char* kNumber = "[0-9]+";
// A suffix, not a full pattern: the test appends it to "InterFirstShow".
constexpr const char* kGroup = "_(NO|G1|G2|GO)";

// Every event this session may write: TalkingData events carry their one
// parameter as label; Facebook mirrors them without label.
std::vector<Line> KnownEvents() {
    // The list is the allowed set, not the required one: a pattern here may go unused in a run. An
    // event added to the session's path needs an entry, or the test reports it as unexpected.
    std::vector<Line> known = {
        {"talkingdata", "session_start", "", {{"channel", "googleplay"}}},
        {"talkingdata", "session_stop", "", {}},
        {"facebook", "fb_mobile_activate_app", "", {}},
        {"appsflyer", "app_launch", "", {}},
        {"appsflyer", "InterShouldShow", "", {{"InterShouldShow", "1"}}},
        {"appsflyer", "InterFirstShouldShow", "", {{"InterFirstShouldShow", "1"}}},
        {"appsflyer", "PlayTime_PlusOne_1", "", {{"PlayTime_PlusOne_1", "1"}}},
    };
    // Four groups times two names give eight patterns. The parameter repeats the event's name, as
    // in InterShow_G1 with InterShow_G1 = 1.
    for (const char* suffix : {"_NO", "_G1", "_G2", "_GO"}) {
        for (const std::string name : {"InterShow", "InterFirstShow"})
            known.push_back({"appsflyer", name + suffix, "", {{name + suffix, "1"}}});
    }
    // Each entry is an event, its parameter's name and a pattern for the value. The loop below
    // turns it into two lines, so the twelve entries stand for twenty-four patterns.
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> tracked = {
        {"EntryMode", {"ModeIndex", "01"}},
        {"EntryTimes_Mode01", {"Times", kNumber}},
        {"Timer_PlusOne", {"Times", kNumber}},
        {"Over_PlusOne", {"Times", kNumber}},
        {"UseProp", {"Type", "Scissors_01"}},
        {"WatchRewardVideo", {"Type", "GetScissors_01"}},
        {"CrazyTime_PlusOne", {"Times", kNumber}},
        {"Score_Mode01", {"Score", kNumber}},
        {"show_inter", {"ad_name", kNetwork}},
        {"show_video", {"ad_name", kNetwork}},
        {"InterAdsPos", {"Position", "MainStart|EndStart|EndPressAgain"}},
        {"RewardedAdsPos", {"Position", "RewardedTips"}},
    };
    for (const auto& [event, param] : tracked) {
        known.push_back({"talkingdata", event, param.first, {{param.first, param.second}}});
        known.push_back({"facebook", event, "", {{param.first, param.second}}});
    }
    return known;
}

// The arguments are not interchangeable: the first holds the regular expressions, the second the
// line as written. Times = [0-9]+ accepts Times = 12, but not Times = -1 or a line with a second
// parameter.
bool Matches(const Line& pattern, const Line& line) {
    // Equal parameter counts, together with the search for each key of the pattern, rule out extra
    // parameters in the line.
    if (pattern.service != line.service || pattern.event != line.event ||
        pattern.label != line.label || pattern.parameters.size() != line.parameters.size())
        return false;
    for (const auto& [key, value] : pattern.parameters) {
        const auto it = line.parameters.find(key);
        if (it == line.parameters.end() || !std::regex_match(it->second, std::regex(value)))
            return false;
    }
    return true;
}

// Gives failure messages a short form such as "talkingdata EntryMode [ModeIndex] ModeIndex=01".
std::string Describe(const Line& line) {
    std::string out = line.service + " " + line.event + " [" + line.label + "]";
    for (const auto& [k, v] : line.parameters) out += " " + k + "=" + v;
    return out;
}

// Gives a test its own data folder and resets the process-wide state before and after it. Run
// fills the folder by playing a script, and Lines reads back what the analytics clients left
// there, so Lines has something to return only after Run.
class AnalyticsSession : public ::testing::Test {
  protected:
    AnalyticsSession() {
        // The seed and the fixture's address go into the name to keep runs apart. A name can still
        // come up again, so the folder is emptied before use.
        dir_ = fs::temp_directory_path() /
               ("numbloom-analytics-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Fresh();
    }
    ~AnalyticsSession() override {
        Fresh();
        // The language override sits in a process-wide instance and would otherwise carry over
        // into later tests.
        VelkoLib::Common::instance().SetLanguageOverride("");
        std::error_code ec;
        // With an error code the removal reports failure without throwing, which must not happen
        // in a destructor.
        fs::remove_all(dir_, ec);
    }
    // The clients are one per process: a run before this one must not have
    // started them already.
    static void Fresh() {
        GlobalManager::ResetInstance();
        engine::ResetAnalyticsClients();
        // This flag is a static of its own, so resetting the clients and the manager does not
        // clear it.
        VelkoLib::Statistics::started = false;
    }

    // Returns the program's result, which the test expects to be 0, and puts its printed lines
    // into output for the score check.
    int Run(const std::string& script, std::string& output) {
        return RunHeadless(dir_, script, output);
    }

    // Reads the services one after the other, so the result keeps the order of events within a
    // service but not between services. Checks on order have to stay within one service.
    std::vector<Line> Lines() const {
        std::vector<Line> out;
        for (const char* service : {"talkingdata", "facebook", "appsflyer"}) {
            // A file that was never written yields no lines and no error here; it shows up later
            // as missing events.
            std::ifstream in(dir_ / "analytics" / (std::string(service) + ".jsonl"));
            for (std::string text; std::getline(in, text);) {
                // Broken JSON throws and so fails the test. The defaults used below, an empty
                // service and a value of -1, differ from what is expected, so an absent field
                // fails as well.
                const auto j = nlohmann::json::parse(text);
                EXPECT_EQ(j.value("service", ""), service);
                // Facebook's parameter events carry the value 0.
                if (j["service"] == "facebook" && !j["parameters"].empty())
                    EXPECT_EQ(j.value("value", -1.0), 0.0) << text;
                out.push_back({service, j["event"], j["label"], j["parameters"].get<Params>()});
            }
        }
        return out;
    }

    // A Plus One board where only a tap on [2, 2] merges: it and its left and
    // right neighbours become equal. Elsewhere four neighbours always differ.
    void WriteBoard() const {
        // The ordered type keeps the keys in the order they are written here.
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        // Yields 1, 3, 5, 7 or 9. A step sideways moves the remainder by 1 and a step up or down
        // by 2, so a tile's four neighbours get four different numbers, none equal to its own.
        auto odd = [](int column, int row) { return 1 + 2 * ((column + 2 * row) % 5); };
        for (int k = 0; k < 25; ++k) {
            // Items run column by column: k = 7 is column 1, row 2.
            const int column = k / 5, row = k % 5;
            int n = odd(column, row);
            // The centre holds 1 + 2 * (6 % 5) = 3 and these two neighbours get 4. A tap raises
            // the centre to 4 as well, which makes three equal tiles in a row. In the plain
            // pattern they would be 1 and 5.
            if (row == 2 && (column == 1 || column == 3)) n = odd(2, 2) + 1;
            items.push_back({{"ChessNumber", std::to_string(n)}, {"chessSpriteNum", n % 10}});
        }
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the program reads it.
        std::ofstream(dir_ / GlobalManager::ModeOnefile)
            << nlohmann::ordered_json{{"Items", items}}.dump();
    }

    fs::path dir_;
};

TEST_F(AnalyticsSession, EveryLineIsAKnownEventAndEveryStepIsReported) {
    // The board has to be in the folder before the run, because the script's taps count on it.
    WriteBoard();
    std::string output;
    ASSERT_EQ(
        Run(std::string(NUMBLOOM_SOURCE_DIR) + "/tests/app/scripts/analytics_session.txt", output),
        0)
        << output;
    const std::vector<Line> lines = Lines();
    // Without any lines the loop below would pass with nothing checked.
    ASSERT_FALSE(lines.empty());

    const std::vector<Line> known = KnownEvents();
    for (const Line& line : lines) {
        // EXPECT and not ASSERT, so that one run lists all the unexpected lines.
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&](const Line& k) { return Matches(k, line); });
        EXPECT_TRUE(isKnown) << "unexpected: " << Describe(line);
    }

    // The session's steps, each with its exact parameters.
    const std::vector<Line> expected = {
        {"talkingdata", "session_start", "", {{"channel", "googleplay"}}},
        {"facebook", "fb_mobile_activate_app", "", {}},
        {"appsflyer", "app_launch", "", {}},
        {"appsflyer", "InterFirstShouldShow", "", {{"InterFirstShouldShow", "1"}}},
        {"talkingdata", "InterAdsPos", "Position", {{"Position", "MainStart"}}},
        {"talkingdata", "show_inter", "ad_name", {{"ad_name", kNetwork}}},
        {"talkingdata", "EntryMode", "ModeIndex", {{"ModeIndex", "01"}}},
        {"talkingdata", "EntryTimes_Mode01", "Times", {{"Times", "1"}}},
        {"talkingdata", "EntryTimes_Mode01", "Times", {{"Times", "2"}}},
        {"talkingdata", "Timer_PlusOne", "Times", {{"Times", "1"}}},
        {"appsflyer", "PlayTime_PlusOne_1", "", {{"PlayTime_PlusOne_1", "1"}}},
        {"talkingdata", "UseProp", "Type", {{"Type", "Scissors_01"}}},
        {"talkingdata", "show_video", "ad_name", {{"ad_name", kNetwork}}},
        {"talkingdata", "RewardedAdsPos", "Position", {{"Position", "RewardedTips"}}},
        {"talkingdata", "WatchRewardVideo", "Type", {{"Type", "GetScissors_01"}}},
        {"talkingdata", "CrazyTime_PlusOne", "Times", {{"Times", "1"}}},
        {"talkingdata", "Over_PlusOne", "Times", {{"Times", "0"}}},
        {"facebook", "Score_Mode01", "", {{"Score", kNumber}}},
        {"talkingdata", "session_stop", "", {}},
    };
    // This looks for each step anywhere in the lines and does not compare their order. The values
    // do tell repeats apart: EntryTimes_Mode01 is wanted with Times 1 and again with 2, so the
    // mode must have been entered twice.
    for (const Line& want : expected) {
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const Line& l) { return Matches(want, l); });
        EXPECT_TRUE(found) << "missing: " << Describe(want);
    }
    // The first interstitial's AppsFlyer pair: the check, then the group.
    std::vector<std::string> appsFlyer;
    // Keeps just the names, still in the order they were written, which the neighbour check below
    // depends on.
    for (const Line& l : lines)
        if (l.service == "appsflyer") appsFlyer.push_back(l.event);
    const auto first = std::find(appsFlyer.begin(), appsFlyer.end(), "InterFirstShouldShow");
    // Both assertions guard the access to first[1]: the event must exist and must not be the last
    // one.
    ASSERT_NE(first, appsFlyer.end());
    ASSERT_NE(first + 1, appsFlyer.end());
    EXPECT_TRUE(std::regex_match(first[1], std::regex(std::string("InterFirstShow") + kGroup)));

    // The final score reported is the one the game stored.
    std::string storedScore;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        // The output also holds lines that are not JSON. With exceptions turned off these give a
        // discarded value, which is not an object and is passed over.
        const auto j = nlohmann::json::parse(text, nullptr, false);
        // Later lines overwrite earlier ones, so the last printed value of Model1Score counts.
        // dump() turns a number such as 120 into the text 120, the form in which parameters are
        // compared.
        if (j.is_object() && j.value("pref", "") == "Model1Score") storedScore = j["value"].dump();
    }
    // The script has to print the preference; without it there is nothing to compare.
    ASSERT_FALSE(storedScore.empty());
    // The service is not checked, so a line from either service that reports the score will do, as
    // long as its text equals the stored value.
    const bool scoreReported = std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
        return l.event == "Score_Mode01" && l.parameters.at("Score") == storedScore;
    });
    EXPECT_TRUE(scoreReported) << "score " << storedScore;
}

}  // namespace
