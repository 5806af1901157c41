// Revive videos through the whole program, headless: menu, a Plus One game
// with a revive video at about 20 s and another at about 50 s (both across a
// round of the ad preload cycle), and the end screen, for each sandbox
// network in turn. Every watched video must pay. The ctest run plays a few
// games; tests/app/scripts/revive_video_soak.sh plays many
// (NUMBLOOM_REVIVE_SOAK_GAMES).
#include <gtest/gtest.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/options.hpp"
#include "app/program.hpp"
#include "core/global_manager.hpp"
#include "platform/data_folder.hpp"
#include "platform/store/settings_store.hpp"
#include "unmergeable_board.hpp"
#include "velkolib/ads/ads_manager.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace {

namespace fs = std::filesystem;
using VelkoLib::VersionAd;

struct Network {
    const char* name;
    // Sandbox settings stored before the program starts.
    std::vector<std::pair<std::string, int>> settings;
    // Video and interstitial distribution; empty keeps the built-in one.
    std::vector<VersionAd> table;
    // How the analytics name the first show ("show_video" ad_name prefix).
    const char* adName;
};

std::vector<VersionAd> Only(int network, const char* name) {
    return {{7, "facebook", 0, 1}, {1, "admob", 0, 2}, {network, name, 100, 1}};
}

const Network kNetworks[] = {
    {"facebook", {}, {}, "AD_FACEBOOK10_N"},
    // Audience Network fills nothing: its AdMob slots serve.
    {"admob", {{"sandbox.facebook.failLoad", 1}}, {}, "AD_ADMOB10_N"},
    {"applovin", {}, Only(3, "applovin"), "AD_APPLOVIN"},
    {"unity", {}, Only(6, "unity"), "AD_UNITY"},
};

// From the first start to the prepared Plus One game, one health point left
// and its revive not used yet.
constexpr const char* kEnterPreparedGame =
    "settle\nwait 0.1\nclick LeftToChooseMode\n"
    "pref set SaveModel1Panel 1\npref set Model1Health 1\npref set RealEnd 0\n"
    "pref set FirstEnterModel1 1\nclick SkipPlayingScene\nsettle\nwait 0.1\n";

// One game: resume the prepared board, run the health out at about
// firstTap and secondTap seconds of play, watch the offered video each
// time, then run out once more with the revive used: the end screen.
std::string GameScript(float firstTap, float secondTap) {
    std::ostringstream s;
    s << kEnterPreparedGame;
    s << "wait " << firstTap << "\ncell 2 2\nwait 0.2\nclick WatchVideoForRevival\nwait 17\n"
      << "pref get Model1Health\n";
    // A second revive in the same game.
    s << "pref set Model1Health 1\npref set RealEnd 0\n";
    s << "wait " << secondTap - firstTap - 17.3f << "\ncell 0 0\nwait 0.2\n"
      << "click WatchVideoForRevival\nwait 17\npref get Model1Health\n";
    s << "pref set Model1Health 1\ncell 4 4\nsettle\nwait 0.1\ndump\nquit\n";
    return s.str();
}

struct Result {
    int status = -1;
    std::vector<int> healthAfterVideos;
    std::string endScene;
    std::vector<std::string> videoNames;
    std::string output;
};

class ReviveVideoSoak : public ::testing::Test {
  protected:
    ReviveVideoSoak() {
        // Test processes run side by side: each has a folder of its own.
        root_ = fs::temp_directory_path() /
                ("numbloom-revive-soak-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // The program's log lines would fill the test output: they go nowhere.
        previousLogger_ = spdlog::default_logger();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(
            "numbloom", std::make_shared<spdlog::sinks::null_sink_mt>()));
    }
    ~ReviveVideoSoak() override {
        spdlog::set_default_logger(previousLogger_);
        GlobalManager::ResetInstance();
        VelkoLib::Common::instance().SetLanguageOverride("");
        VelkoLib::ResetVelkoLibAdsState();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Plays one game in a fresh data folder with one network serving.
    Result Play(int game, const Network& n, const std::string& script,
                const std::vector<std::pair<std::string, int>>& extra = {}) {
        const fs::path dir = root_ / std::to_string(game);
        fs::create_directories(dir);
        std::ofstream(dir / GlobalManager::ModeOnefile) << UnmergeableBoard();
        std::ofstream(dir / "game.txt") << script;
        {
            engine::SettingsStore store;
            store.Open(engine::DataFolder(dir));
            for (const auto& [key, value] : n.settings) store.SetInt(key, value);
            for (const auto& [key, value] : extra) store.SetInt(key, value);
        }
        GlobalManager::ResetInstance();
        VelkoLib::ResetVelkoLibAdsState();
        if (!n.table.empty()) {
            VelkoLib::AdItem item;
            item.inters = item.videos = n.table;
            VelkoLib::AdsManager::instance().SetAdValue({item});
        }
        app::Options options;
        options.headless = true;
        options.dataDir = dir.string();
        options.seed = static_cast<unsigned>(game + 1);
        options.lang = game % 2 ? "zh" : "en";
        options.script = (dir / "game.txt").string();
        std::ostringstream captured;
        auto* old = std::cout.rdbuf(captured.rdbuf());
        Result r;
        r.status = app::RunProgram(options);
        std::cout.rdbuf(old);
        r.output = captured.str();
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;
            if (j.value("pref", "") == "Model1Health") r.healthAfterVideos.push_back(j["value"]);
            if (j.contains("scene")) r.endScene = j["scene"];
        }
        std::ifstream analytics(dir / "analytics" / "talkingdata.jsonl");
        for (std::string line; std::getline(analytics, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == "show_video")
                r.videoNames.push_back(j["parameters"].value("ad_name", ""));
        }
        return r;
    }

    fs::path root_;
    std::shared_ptr<spdlog::logger> previousLogger_;
};

int GamesToPlay() {
    const char* games = std::getenv("NUMBLOOM_REVIVE_SOAK_GAMES");
    const int n = games ? std::atoi(games) : 0;
    return n > 0 ? n : 8;
}

TEST_F(ReviveVideoSoak, EveryWatchedVideoPays) {
    const int games = GamesToPlay();
    std::mt19937 draw(2026);
    // Tap times vary so that the preload round falls at different points of a video.
    std::uniform_real_distribution<float> first(18.0f, 22.0f), second(48.0f, 52.0f);
    int watched = 0, paid = 0;
    for (int game = 0; game < games; ++game) {
        const Network& n = kNetworks[game % std::size(kNetworks)];
        const float firstTap = first(draw), secondTap = second(draw);
        SCOPED_TRACE(std::string(n.name) + " game " + std::to_string(game) + " taps at " +
                     std::to_string(firstTap) + " s and " + std::to_string(secondTap) + " s");
        const Result r = Play(game, n, GameScript(firstTap, secondTap));
        ASSERT_EQ(r.status, 0) << r.output;
        ASSERT_EQ(r.videoNames.size(), 2u);
        EXPECT_EQ(r.videoNames[0].rfind(n.adName, 0), 0u) << r.videoNames[0];
        watched += 2;
        for (int health : r.healthAfterVideos) paid += health == 5 ? 1 : 0;
        EXPECT_EQ(r.healthAfterVideos, (std::vector<int>{5, 5}));
        EXPECT_EQ(r.endScene, "End");
    }
    std::cout << "revive soak: " << games << " games, " << watched << " videos watched, " << paid
              << " paid\n";
}

// The network takes the show request but never opens the video: the offer
// goes on as if declined and the game ends, instead of waiting forever.
TEST_F(ReviveVideoSoak, VideoThatNeverOpensEndsTheGame) {
    const std::string script =
        std::string(kEnterPreparedGame) +
        "wait 3\ncell 2 2\nwait 0.2\nclick WatchVideoForRevival\nwait 8\nsettle\nwait 0.1\n"
        "pref get Model1Health\npref get StayRevive\ndump\nquit\n";
    int game = 0;
    for (const Network& n : kNetworks) {
        SCOPED_TRACE(n.name);
        const std::string sandbox = n.name;
        const Result r = Play(game++, n, script, {{"sandbox." + sandbox + ".failShow", 1}});
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.healthAfterVideos, std::vector<int>{0});
        EXPECT_EQ(r.endScene, "End");
    }
}

}  // namespace
