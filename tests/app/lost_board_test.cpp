// Every mode: a saved game whose board file is broken gives way to a fresh
// game that starts from what a restart leaves (no round flags of the old
// game, tools usable) and is counted as played, through the program itself.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/options.hpp"
#include "app/program.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "velkolib/frame/common.hpp"

namespace {

namespace fs = std::filesystem;

// Plants a truncated board file beside stored values that claim a saved game, lets the program
// open the mode, and checks that a fresh, counted game results. The fixture gives each test its
// own data folder and resets the shared manager around it. Run feeds a script to the program and
// gathers the printed pref lines into one JSON object, which the test then compares with the
// values it planted.
class LostBoard : public ::testing::TestWithParam<GlobalManager::Mode> {
  protected:
    LostBoard() {
        dir_ = fs::temp_directory_path() /
               ("numbloom-lost-" + std::to_string(static_cast<int>(GetParam())) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Fixture addresses can repeat between processes, so a folder left under the same name is
        // emptied first; an old file there would change what the program loads.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        GlobalManager::ResetInstance();
    }
    ~LostBoard() override {
        GlobalManager::ResetInstance();
        VelkoLib::Common::instance().SetLanguageOverride("");
        // The overload taking an error code does not throw on a file system error, which matters
        // in a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the program on the script; returns the stored values it printed.
    nlohmann::json Run(const std::string& script) {
        const fs::path file = dir_ / "script.nbs";
        std::ofstream(file) << script;
        app::Options options;
        options.headless = true;
        options.dataDir = dir_.string();
        options.seed = 3;
        options.lang = "en";
        options.script = file.string();
        std::ostringstream captured;
        auto* old = std::cout.rdbuf(captured.rdbuf());
        const int status = app::RunProgram(options);
        // Standard output is restored before the check below, so a failure message reaches the
        // real output and not the captured text.
        std::cout.rdbuf(old);
        EXPECT_EQ(status, 0) << captured.str();
        nlohmann::json values = nlohmann::json::object();
        std::istringstream in(captured.str());
        for (std::string line; std::getline(in, line);) {
            // With exceptions turned off, a line that is not JSON comes back as discarded and is
            // skipped. When a key is printed twice, the later value wins.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.contains("pref")) values[j["pref"].get<std::string>()] = j["value"];
        }
        return values;
    }

    fs::path dir_;
};

TEST_P(LostBoard, ABrokenBoardFileStartsACountedFreshGame) {
    const mode_table::ModeEntry& entry = *mode_table::FindMode(GetParam());
    const GlobalManager::ModeKeys& keys = entry.keys;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the program starts.
    std::ofstream(dir_ / keys.File) << "{\"Items\":[{\"ChessNumber\":";  // cut short
    std::ostringstream script;
    // The planted numbers make each outcome visible: the counts 4 and 9 must become 5 and 10, and
    // both end flags must drop from 1 to 0.
    script << "pref set FirstEnterGame 1\n"
           << "pref set " << keys.First << " 1\n"
           << "pref set " << keys.Init << " 1\n"
           << "pref set " << keys.Count << " 4\n"
           << "pref set Count 9\n"
           << "pref set End 1\npref set RealEnd 1\npref set StayRevive 0\n"
           << "mode " << keys.Name << "\n"
           << "scene " << entry.scene << "\n"
           << "settle\n"
           << "pref get " << keys.Count << "\npref get Count\n"
           << "pref get End\npref get RealEnd\npref get " << keys.Score << "\n";
    // The object is const, so indexing cannot add a missing key; every key checked below needs its
    // own pref get line in the script.
    const nlohmann::json v = Run(script.str());
    EXPECT_EQ(v[keys.Count], 5) << "the fresh game is counted";
    EXPECT_EQ(v["Count"], 10);
    EXPECT_EQ(v["End"], 0) << "no round flag of the lost game";
    EXPECT_EQ(v["RealEnd"], 0);
    EXPECT_EQ(v[keys.Score], 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, LostBoard,
                         ::testing::Values(GlobalManager::Mode::PlusOne, GlobalManager::Mode::MatchTwo,
                                           GlobalManager::Mode::AddThree,
                                           GlobalManager::Mode::MergeSeven,
                                           GlobalManager::Mode::MakeTen, GlobalManager::Mode::TwoN),
                         [](const auto& info) {
                             return std::string(GlobalManager::ModeName(info.param));
                         });

}  // namespace
