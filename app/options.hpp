#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// `numbloom sim`: bots play whole games headless.
struct SimOptions {
    std::string mode = "all";  // a mode's enumerator name, or every mode
    int games = 10;            // games per mode
    std::uint64_t seed = 1;    // used when the program's --seed is not given
    std::string bot = "greedy";
    bool json = false;   // one JSON document instead of text
    bool flush = false;  // flush every file to the disk as the game does
};

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the default data folder
    std::optional<std::uint64_t> seed;
    std::string lang;        // "en", "zh" or empty (system locale)
    std::string script;      // headless script file, "-" for standard input
    std::string settings;    // settings file (identifiers, hosts); empty: the shipped one
    std::string screenshot;  // write the first settled frame here and quit
    bool verbose = false;
    bool recordFrames = false;  // record every frame (ScreenshotMovie)
    std::string renderer;       // "gpu", "software" or empty (chosen by the machine)
    int width = 450;
    int height = 800;
    bool sizeGiven = false;  // --width or --height was given
    bool simulate = false;   // the `sim` subcommand was given
    SimOptions sim;
};

// Parses argv; returns an exit code when the program should stop at once
// (help, bad arguments), else nullopt.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace app
