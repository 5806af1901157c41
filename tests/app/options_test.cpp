// The command line: seeds out of range stop the program with status 2 and a
// line saying why, instead of wrapping round or being cut.
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to the option parser and compares the exit status and the filled options
// with tables of expected results. Parse builds the argument array that main would receive and
// passes on the parser's result, where an empty optional means the program should go on and a
// number is the status to stop with. One table covers the limits of the seed, the other the sim
// subcommand, its defaults and its mix with the program's own options.
std::optional<int> Parse(std::vector<std::string> args, app::Options& options) {
    args.insert(args.begin(), "numbloom");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(Options, SeedsOutOfRangeAreRejected) {
    struct Case {
        const char* seed;
        std::optional<int> exit;
        std::optional<std::uint64_t> kept;
    };
    // The second seed is 2 to the power 64 minus 1, the largest value 64 bits hold; the third is
    // one more and would wrap to 0. A rejected seed must leave the option empty, not half set.
    const Case cases[] = {
        {"7", std::nullopt, 7u},
        {"18446744073709551615", std::nullopt, 18446744073709551615u},
        {"18446744073709551616", 2, std::nullopt},
        {"-1", 2, std::nullopt},
        {"1e3", 2, std::nullopt},
        {"abc", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        app::Options options;
        // Capturing has to start before the parse and end before the next row, since the test
        // library allows one capture of a stream at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse({"--headless", "--seed", c.seed}, options), c.exit);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(options.seed, c.kept);
        if (c.exit) EXPECT_NE(said.find("--seed takes a whole number"), std::string::npos) << said;
    }
}

}  // namespace

TEST(Options, SimSubcommandTakesItsOwnAndTheProgramsOptions) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> exit;
        bool simulate;
        std::string mode;
        int games;
        std::string bot;
        bool json;
        std::optional<std::uint64_t> seed;
        std::string dataDir;
    };
    // The bare sim row fixes the defaults: all modes, 10 games, the greedy bot. The headless row
    // expects the same values with simulate off, so they hold without the subcommand too.
    const Case cases[] = {
        {{"sim"}, std::nullopt, true, "all", 10, "greedy", false, std::nullopt, ""},
        {{"sim", "--mode", "TwoN", "--games", "3", "--seed", "9", "--bot", "random", "--json"},
         std::nullopt,
         true,
         "TwoN",
         3,
         "random",
         true,
         9u,
         ""},
        // The program's options also after the subcommand.
        {{"sim", "--mode", "PlusOne", "--data-dir", "/tmp/x"},
         std::nullopt,
         true,
         "PlusOne",
         10,
         "greedy",
         false,
         std::nullopt,
         "/tmp/x"},
        {{"--seed", "5", "sim"}, std::nullopt, true, "all", 10, "greedy", false, 5u, ""},
        {{"--headless"}, std::nullopt, false, "all", 10, "greedy", false, std::nullopt, ""},
        {{"sim", "--bot", "clever"}, 105, true, "all", 10, "clever", false, std::nullopt, ""},
        {{"sim", "--games", "0"}, 105, true, "all", 0, "greedy", false, std::nullopt, ""},
        {{"sim", "--seed", "-1"}, 2, true, "all", 10, "greedy", false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        app::Options options;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const auto exit = Parse(c.args, options);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        // Only the presence of a status and its being non-zero are compared, so the 105 and 2 in
        // the table are not matched exactly.
        EXPECT_EQ(exit.has_value(), c.exit.has_value());
        if (exit && c.exit) EXPECT_NE(*exit, 0);
        // After a rejected command line the options are not compared, so the remaining columns of
        // those rows, such as the bot name clever or 0 games, have no effect.
        if (exit) continue;
        EXPECT_EQ(options.simulate, c.simulate);
        EXPECT_EQ(options.sim.mode, c.mode);
        EXPECT_EQ(options.sim.games, c.games);
        EXPECT_EQ(options.sim.bot, c.bot);
        EXPECT_EQ(options.sim.json, c.json);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.dataDir, c.dataDir);
    }
}
