#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/engine/random.hpp"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Numbloom: a number-merge puzzle game"};
    cli.add_flag("--headless", options.headless, "run without a window");
    cli.add_option("--data-dir", options.dataDir, "folder for settings, boards and logs");
    std::string seed;  // checked below: CLI11 would wrap "-1" round
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source");
    cli.add_option("--lang", options.lang, "interface language")->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--script", options.script, "headless command script ('-' reads standard input)");
    cli.add_option("--settings", options.settings, "settings file");
    cli.add_option("--screenshot", options.screenshot, "write a PNG of the first frame and quit");
    cli.add_flag("--verbose", options.verbose, "show debug log lines");
    cli.add_flag("--record-frames", options.recordFrames,
                 "write every frame as a numbered PNG into the data folder (25 frames a second)");
    cli.add_option("--renderer", options.renderer, "window renderer")
        ->check(CLI::IsMember({"gpu", "software"}));
    auto* width =
        cli.add_option("--width", options.width, "window width")->check(CLI::Range(200, 4000));
    auto* height =
        cli.add_option("--height", options.height, "window height")->check(CLI::Range(300, 4000));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (*seedOpt) {
        options.seed = engine::ParseSeed(seed);
        if (!options.seed) {
            std::cerr << "--seed takes a whole number from 0 to 18446744073709551615, not '" << seed
                      << "'\n";
            return 2;
        }
    }
    options.sizeGiven = *width || *height;
    if (options.headless && options.script.empty() && options.screenshot.empty()) {
        options.script = "-";
    }
    return std::nullopt;
}

}  // namespace app
