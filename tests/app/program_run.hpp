#pragma once
// Runs the program headless on a script in a data folder of its own (kept
// for later runs of the same test, removed with the helper) and hands back
// the JSON lines it printed.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/program.hpp"
#include "core/global_manager.hpp"
#include "velkolib/frame/common.hpp"

class ProgramRun {
  public:
    ProgramRun() { GlobalManager::ResetInstance(); }
    ~ProgramRun() {
        GlobalManager::ResetInstance();
        VelkoLib::Common::instance().SetLanguageOverride("");
        for (const auto& dir : dirs_) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // A fresh data folder; folder(k) is the k-th made.
    const std::filesystem::path& NewFolder() {
        auto dir = std::filesystem::temp_directory_path() /
                   // Test processes run side by side, at equal addresses under the sanitizers.
                   ("numbloom-run-" + std::to_string(::getpid()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                    std::to_string(dirs_.size()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        dirs_.push_back(dir);
        return dirs_.back();
    }
    const std::filesystem::path& folder(std::size_t k) const { return dirs_.at(k); }

    // Runs script in folder with the seed and language; the JSON lines printed.
    std::vector<nlohmann::json> Run(const std::filesystem::path& folder, const std::string& script,
                                    std::uint64_t seed, const char* lang = "en") {
        const auto file = folder / "script.txt";
        std::ofstream(file) << script;
        GlobalManager::ResetInstance();
        app::Options options;
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = seed;
        options.lang = lang;
        options.script = file.string();
        std::ostringstream captured;
        auto* old = std::cout.rdbuf(captured.rdbuf());
        const int status = app::RunProgram(options);
        std::cout.rdbuf(old);
        EXPECT_EQ(status, 0) << captured.str();
        std::vector<nlohmann::json> lines;
        std::istringstream in(captured.str());
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) lines.push_back(j);
        }
        return lines;
    }

    // The dumps among lines, in order.
    static std::vector<nlohmann::json> Dumps(const std::vector<nlohmann::json>& lines) {
        std::vector<nlohmann::json> dumps;
        for (const auto& j : lines) {
            if (j.contains("board")) dumps.push_back(j);
        }
        return dumps;
    }

  private:
    std::vector<std::filesystem::path> dirs_;
};

// Runs the program headless on a script in a given data folder (seed 7,
// English), capturing what it prints; returns its exit status.
inline int RunHeadless(const std::filesystem::path& dataDir, const std::string& script,
                       std::string& output) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 7;
    options.lang = "en";
    options.script = script;
    std::ostringstream captured;
    auto* old = std::cout.rdbuf(captured.rdbuf());
    const int status = app::RunProgram(options);
    std::cout.rdbuf(old);
    output = captured.str();
    return status;
}
