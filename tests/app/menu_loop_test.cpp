// The loop script run through the program, headless with a fixed seed in a
// fresh data folder: first start, menu, a Plus One game to its end, the end
// screen, again, home; the scenes passed and the stored keys of the loop.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "program_run.hpp"
#include "unmergeable_board.hpp"
#include "velkolib/frame/common.hpp"

namespace {

namespace fs = std::filesystem;

struct Output {
    std::vector<nlohmann::json> dumps;
    std::vector<std::pair<std::string, nlohmann::json>> prefs;
};

Output Parse(const std::string& text) {
    Output out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << "not JSON: " << line;
        } else if (j.contains("pref")) {
            out.prefs.emplace_back(j["pref"].get<std::string>(), j["value"]);
        } else {
            out.dumps.push_back(j);
        }
    }
    return out;
}

class MenuLoop : public ::testing::Test {
  protected:
    MenuLoop() {
        dir_ =
            fs::temp_directory_path() /
            ("numbloom-loop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        GlobalManager::ResetInstance();
    }
    ~MenuLoop() override {
        GlobalManager::ResetInstance();
        VelkoLib::Common::instance().SetLanguageOverride("");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the program on the script; returns its exit status.
    int Run(const std::string& script, std::string& output) {
        return RunHeadless(dir_, script, output);
    }

    fs::path dir_;
};

TEST_F(MenuLoop, FirstStartToGameOverAgainAndHome) {
    {
        std::ofstream board(dir_ / GlobalManager::ModeOnefile);
        board << UnmergeableBoard();
    }
    std::string text;
    ASSERT_EQ(Run(std::string(NUMBLOOM_SOURCE_DIR) + "/tests/app/scripts/menu_loop.txt", text), 0)
        << text;
    const Output out = Parse(text);

    std::vector<std::string> scenes;
    for (const auto& d : out.dumps) scenes.push_back(d.value("scene", ""));
    ASSERT_EQ(scenes, (std::vector<std::string>{"Start", "Model1", "End", "Model1", "Start"}));

    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"FirstEnterGame", 1},
        {"Mode", 2},
        {"TotalPut", 3},
        {"TotalFreash", 3},
        {"TotalNextOne", 3},
        {"Mode", 1},
        // Resumed: nothing counted.
        {"Model1PlayCount", 0},
        {"Count", nullptr},
        // Game over clears the saved board.
        {"SaveModel1Panel", 0},
    };
    ASSERT_GE(out.prefs.size(), expected.size() + 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(out.prefs[i], expected[i]) << "line " << i;
    }
    // The score of the game (the tiles left are added at the end) is the new best.
    const auto& score = out.prefs[9];
    const auto& best = out.prefs[10];
    ASSERT_EQ(score.first, "Model1Score");
    ASSERT_EQ(best.first, "Model1BestScore");
    EXPECT_GT(score.second.get<int>(), 0);
    EXPECT_EQ(score.second, best.second);
    // Again counts one game of Plus One and one overall.
    EXPECT_EQ(out.prefs[11], (std::pair<std::string, nlohmann::json>{"Model1PlayCount", 1}));
    EXPECT_EQ(out.prefs[12], (std::pair<std::string, nlohmann::json>{"Count", 1}));

    const auto& first = out.dumps[0]["texts"];
    EXPECT_EQ(first.value("ModeTxt", ""), "Match Two");
    const auto& end = out.dumps[2]["texts"];
    EXPECT_EQ(end.value("ScoreTxt", ""), std::to_string(score.second.get<int>()));
    EXPECT_EQ(end.value("OverTxt", ""), "Game Over");
    const auto& home = out.dumps[4]["texts"];
    EXPECT_EQ(home.value("ModeTxt", ""), "Plus One");
    EXPECT_EQ(home.value("MaxScoreTxt", ""), std::to_string(best.second.get<int>()));
    EXPECT_EQ(home.value("CompleteTxt", ""), "1");
}

}  // namespace
