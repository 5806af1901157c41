// `numbloom sim` through the program's own entry: every mode's games end
// with the bot playing through the scenes, the report has its shape, the
// best score the game stored is the best the report shows. (That a seed
// plays the same games again is checked across programs, in
// tests/app/scripts/sim_seed_repeats.sh: a second run in one process starts
// from class-wide state the first has left.)
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/sim_runner.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "platform/data_folder.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/frame/common.hpp"

namespace {

namespace fs = std::filesystem;

class SimRun : public ::testing::Test {
  protected:
    SimRun() {
        dir_ = fs::temp_directory_path() /
               ("numbloom-sim-test-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) +
                "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir_);
        GlobalManager::ResetInstance();
    }
    ~SimRun() override {
        GlobalManager::ResetInstance();
        VelkoLib::Common::instance().SetLanguageOverride("");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the simulation, in folder when one is given (else its own scratch folder).
    int Sim(app::SimOptions sim, const fs::path& folder, std::string& out, std::string& err) {
        app::Options options;
        options.lang = "en";
        options.simulate = true;
        options.sim = std::move(sim);
        options.dataDir = folder.string();
        std::ostringstream o, e;
        const int status = app::RunSim(options, o, e, false);
        out = o.str();
        err = e.str();
        return status;
    }

    fs::path dir_;
};

void ExpectOrdered(const nlohmann::json& spread, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_LE(spread["min"].get<long long>(), spread["median"].get<long long>());
    EXPECT_LE(spread["median"].get<long long>(), spread["p90"].get<long long>());
    EXPECT_LE(spread["p90"].get<long long>(), spread["max"].get<long long>());
}

TEST_F(SimRun, EveryModesGamesEndAndTheBestIsStored) {
    struct Case {
        const char* mode;
        const char* bot;
    };
    const Case cases[] = {
        {"PlusOne", "greedy"},    {"MatchTwo", "greedy"},   {"AddThree", "greedy"},
        {"MergeSeven", "greedy"}, {"MakeTen", "greedy"},    {"TwoN", "greedy"},
        {"PlusOne", "random"},    {"MergeSeven", "random"}, {"TwoN", "random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.bot);
        // A fresh folder for each case: nothing of the previous games is stored there.
        const fs::path folder = dir_ / (std::string(c.mode) + "-" + c.bot);
        GlobalManager::ResetInstance();
        std::string out, err;
        ASSERT_EQ(Sim({.mode = c.mode, .games = 2, .seed = 5, .bot = c.bot, .json = true}, folder,
                      out, err),
                  0)
            << err;
        const auto report = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << out;
        ASSERT_EQ(report["modes"].size(), 1u) << out;
        const auto& m = report["modes"][0];
        EXPECT_EQ(m["mode"], c.mode);
        EXPECT_EQ(m["bot"], c.bot);
        EXPECT_EQ(m["games"], 2);
        EXPECT_EQ(m["ended"], 2) << err;
        EXPECT_GE(m["moves"]["min"].get<int>(), 1);
        EXPECT_GE(m["largest"]["min"].get<int>(), 1);
        for (const char* spread : {"score", "moves", "largest"}) ExpectOrdered(m[spread], spread);
        EXPECT_GT(m["simulatedSeconds"].get<double>(), 0.0);
        EXPECT_GT(m["realSeconds"].get<double>(), 0.0);

        // The end screen's score is what the game stored as the best.
        engine::SettingsStore prefs;
        prefs.Open(engine::DataFolder(folder));
        const auto* entry = mode_table::FindMode(*GlobalManager::ModeFromName(c.mode));
        EXPECT_EQ(prefs.GetInt(entry->keys.Best), m["score"]["max"].get<int>());
    }
}

TEST_F(SimRun, EveryModeInOneRunAsText) {
    std::string out, err;
    ASSERT_EQ(Sim({.mode = "all", .games = 1, .seed = 2}, {}, out, err), 0) << err;
    for (const auto& entry : mode_table::kModes) {
        const std::string head = std::string(entry.keys.Name) + " (greedy bot): 1 games, 1 ended";
        EXPECT_NE(out.find(head), std::string::npos) << out << err;
    }
    for (const char* line : {"score:", "moves per game:", "largest number:", "x real time"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
}

TEST_F(SimRun, BadArgumentsStopWithALine) {
    struct Case {
        app::SimOptions sim;
        const char* said;
    };
    const Case cases[] = {
        {{.mode = "PlusTwo"}, "--mode takes all or a mode's name"},
        {{.mode = "None"}, "--mode takes all or a mode's name"},
        {{.bot = "clever"}, "--bot takes greedy or random"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        std::string out, err;
        EXPECT_EQ(Sim(c.sim, {}, out, err), 2);
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

}  // namespace
