#pragma once
// Runs the program headless on a script in a given data folder (seed 7,
// English), capturing what it prints; returns its exit status.
#include <spdlog/spdlog.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/options.hpp"
#include "app/program.hpp"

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
    spdlog::drop("numbloom");  // the program names its logger afresh
    const int status = app::RunProgram(options);
    std::cout.rdbuf(old);
    output = captured.str();
    return status;
}
