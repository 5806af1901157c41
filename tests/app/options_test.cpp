// The command line: seeds out of range stop the program with status 2 and a
// line saying why, instead of wrapping round or being cut.
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse({"--headless", "--seed", c.seed}, options), c.exit);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(options.seed, c.kept);
        if (c.exit) EXPECT_NE(said.find("--seed takes a whole number"), std::string::npos) << said;
    }
}

}  // namespace
