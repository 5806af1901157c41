// Game counts on the stored settings stop at the largest stored value
// instead of wrapping to a negative count.
#include "menus/play_counts.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/store/settings_store.hpp"

namespace {

TEST(PlayCounts, CountsStopAtTheLargestStoredValue) {
    struct Case {
        const char* what;
        bool hasKey;
        std::int32_t stored;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"absent", false, 0, 1},
        {"one below the limit", true, 2147483646, 2147483647},
        {"at the limit", true, 2147483647, 2147483647},
    };
    // A store per case keeps the counts apart. An absent key counts as 0 and becomes 1; 2147483646
    // reaches the limit, and from there one more would overflow 32 bits, so the value stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SettingsStore prefs;
        if (c.hasKey) {
            prefs.SetInt("Model1PlayCount", c.stored);
            prefs.SetInt("Count", c.stored);
        }
        // No saved panel is stored, so the game is fresh, and both counters rise in one call.
        EXPECT_TRUE(menus::GetPlayCount(prefs, "SaveModel1Panel", "Count", "Model1PlayCount"));
        EXPECT_EQ(prefs.GetInt("Model1PlayCount"), c.expected);
        EXPECT_EQ(prefs.GetInt("Count"), c.expected);
        menus::AddCount(prefs, "Model1PlayCount");
        // Holds for both outcomes: a small count grows, a full one stays.
        EXPECT_GE(prefs.GetInt("Model1PlayCount"), c.expected);
        EXPECT_GT(prefs.GetInt("Count"), 0);
    }
}

}  // namespace
