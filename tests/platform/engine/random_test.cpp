// The random source: a seed makes a run reproducible, and a seed given as
// text is a plain decimal number that fits 64 bits, nothing else.
#include "platform/engine/random.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(Random, SameSeedSameDraws) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs = differs || x != c.Range(0, 1000);
        const int d = a.Range(3, 7);
        b.Range(3, 7);
        EXPECT_GE(d, 3);
        EXPECT_LT(d, 7);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);  // an empty range gives its start
}

TEST(Random, ParseSeedTakesDecimalsThatFit) {
    struct Case {
        std::string_view text;
        std::optional<std::uint64_t> seed;
    };
    const Case cases[] = {
        {"0", 0u},
        {"1", 1u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},  // 2^64 does not fit
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},  // would wrap round to the largest seed
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(engine::ParseSeed(c.text), c.seed);
    }
}

}  // namespace
