// The simulator's figures: order statistics of small samples, and reports
// that count only the games that ended.
#include "app/sim_stats.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "app/sim_progress.hpp"

namespace {

TEST(SimStats, SpreadOfSamples) {
    struct Case {
        std::vector<long long> values;
        // Positional order in the cases is min, median, p90, max. Both middle figures are values
        // of the sample itself, without interpolation. Of the eleven values, the median is the
        // 6th, and p90 has rank 0.9 * 11 = 9.9, rounded up to the 10th.
        app::Spread expected;
    };
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{42}, {42, 42, 42, 42}},
        // Lower middle of an even sample.
        {{4, 1, 3, 2}, {1, 2, 4, 4}},
        // Nearest rank: 9 of 10 values at or below p90.
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 5, 9, 10}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 6, 10, 11}},
        {{-5, 100, 7}, {-5, 7, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        EXPECT_EQ(app::SpreadOf(c.values), c.expected);
    }
}

TEST(SimStats, GamesGivenUpStayOutOfTheSpreadButAreCounted) {
    // The last two figures are simulated and real seconds, so the speed expected below is 120 /
    // 0.5 = 240.
    app::ModeReport report{"MatchTwo", "greedy", {}, 120.0, 0.5};
    // Each game gives its score, moves, largest number and whether it ended. The third has by far
    // the highest figures, so it would show in every maximum if it were counted there.
    report.games = {{300, 20, 64, true}, {100, 10, 32, true}, {999999, 5000, 2048, false}};
    const nlohmann::json j = app::ToJson(report);
    EXPECT_EQ(j["games"], 3);
    EXPECT_EQ(j["ended"], 2);
    EXPECT_EQ(j["score"]["max"], 300);
    EXPECT_EQ(j["score"]["min"], 100);
    EXPECT_EQ(j["moves"]["max"], 20);
    // Every move made counts, also those of the game given up.
    EXPECT_EQ(j["totalMoves"], 5030);
    EXPECT_EQ(j["largest"]["max"], 64);
    EXPECT_DOUBLE_EQ(j["speed"].get<double>(), 240.0);
    const std::string text = app::FormatText(report);
    EXPECT_NE(text.find("MatchTwo (greedy bot): 3 games, 2 ended"), std::string::npos) << text;
    // Only 100 and 300 are left: the lower middle is 100, and p90 has rank 1.8, rounded up to the
    // second value, 300.
    EXPECT_NE(text.find("score:          min 100 median 100 p90 300 max 300"), std::string::npos)
        << text;
    EXPECT_NE(text.find("240x real time"), std::string::npos) << text;
}

TEST(SimStats, NoRealTimeGivesNoSpeed) {
    const app::ModeReport report{"TwoN", "random", {}, 10.0, 0.0};
    // A zero real time must not reach the division: the result would be infinite, which JSON has
    // no number for.
    EXPECT_EQ(app::ToJson(report)["speed"], 0.0);
}

TEST(SimProgress, LineFillsInProportion) {
    struct Case {
        int done, total, width;
        const char* expected;
    };
    const Case cases[] = {
        {0, 4, 8, "[........] 0/4 m"},  {1, 4, 8, "[##......] 1/4 m"},
        {4, 4, 8, "[########] 4/4 m"},  {7, 4, 8, "[########] 4/4 m"},  // never past the end
        {-1, 4, 8, "[........] 0/4 m"}, {0, 0, 4, "[####] 0/0 m"},      // nothing to do is done
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // One of four at width 8 fills two places. Counts outside the range are limited in the bar
        // and in the printed figure alike, so 7 of 4 reads 4/4.
        EXPECT_EQ(app::ProgressLine(c.done, c.total, c.width, "m"), c.expected);
    }
}

TEST(SimProgress, DrawsOnlyWhenShown) {
    for (bool shown : {false, true}) {
        std::ostringstream out;
        {
            // The bar's scope closes before the text is read, so whatever its destructor writes is
            // in the stream too.
            app::ProgressBar bar(out, shown, 2);
            bar.Update(1, "PlusOne");
        }
        EXPECT_EQ(out.str().find("1/2 PlusOne") != std::string::npos, shown) << out.str();
    }
}

}  // namespace
