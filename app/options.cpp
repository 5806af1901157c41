/*
 * Turns the command line into an Options value with CLI11. Most options are bound straight to its
 * fields, which keep their defaults when not given; the seeds are held as text and converted after
 * the parse. An empty result means carry on, a number is the exit code to stop with.
 */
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
    cli.add_option("--lang", options.lang, "interface language")
        ->check(CLI::IsMember({"en", "zh"}));
    cli.add_option("--script", options.script,
                   "headless command script ('-' reads standard input)");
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
    CLI::App* sim = cli.add_subcommand("sim", "bots play whole games headless in simulated time");
    // The program's options (--data-dir, --seed, --lang, ...) may follow the subcommand.
    sim->fallthrough();
    // The name is not checked here; RunSim looks it up in the mode table and returns 2 for an
    // unknown one.
    sim->add_option("--mode", options.sim.mode, "mode to play (PlusOne ... TwoN, or all)");
    sim->add_option("--games", options.sim.games, "games per mode")->check(CLI::Range(1, 1000000));
    std::string simSeed;
    // A --seed written after `sim` binds to this option instead of falling through to the
    // program's.
    auto* simSeedOpt = sim->add_option("--seed", simSeed, "seed of the random source");
    sim->add_option("--bot", options.sim.bot, "player")->check(CLI::IsMember({"greedy", "random"}));
    sim->add_flag("--json", options.sim.json, "print one JSON document");
    sim->add_flag("--flush", options.sim.flush,
                  "flush every file to the disk as a player's game does (slower)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Prints the help text or the error and gives the exit code: 0 for --help, another number
        // for a bad argument.
        return cli.exit(e);
    }
    // Either --seed (the program's or the subcommand's) sets the one seed.
    for (auto [given, text] : {std::pair{bool(*seedOpt), &seed}, {bool(*simSeedOpt), &simSeed}}) {
        if (!given) continue;
        // The subcommand's seed comes second and wins: `--seed 5 sim --seed 7` leaves 7. A bad
        // text in either one stops the program.
        options.seed = engine::ParseSeed(*text);
        if (!options.seed) {
            std::cerr << "--seed takes a whole number from 0 to 18446744073709551615, not '"
                      << *text << "'\n";
            return 2;
        }
    }
    options.simulate = sim->parsed();
    // An option converts to true when it was on the command line, so `--width 450` counts as given
    // though it equals the default.
    options.sizeGiven = *width || *height;
    // With --screenshot alone the script stays empty, so the run takes its picture without waiting
    // for standard input.
    if (options.headless && options.script.empty() && options.screenshot.empty()) {
        options.script = "-";
    }
    return std::nullopt;
}

}  // namespace app
