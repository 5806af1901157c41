// The headless driver's piece commands reach Merge Seven: `place` lands the
// waiting piece's first tile on the cell, `dump` shows the offer, and
// commands that cannot act fail with a reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "merge_seven_scene_fixture.hpp"
#include "platform/headless/driver.hpp"
#include "play_screen/driver_hooks.hpp"
#include "scenes/scene_registry.hpp"

namespace merge_seven_test {
namespace {

// Numbers everywhere but on isolated cells: no two empty cells touch, so
// every offer is a single tile.
Rows Isolated() {
    Rows rows{};
    // Works like a chessboard: cells with an even i + j stay empty, so a tile has only empty cells
    // at its sides and nothing can merge before a piece lands. For example [1, 0] gets 1 % 6 + 1 =
    // 2 and [2, 2] stays empty.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) rows[j][i] = (i + j) % 2 == 0 ? 0 : (i + 2 * j) % 6 + 1;
    return rows;
}

struct DriverRun {
    int status = 0;
    std::vector<nlohmann::json> lines;
    std::string err;
};

// Runs one script in a fresh engine. The board goes into panel7.json and the copy kept for that
// name is dropped before the script starts; two pref lines are put in front of the caller's
// commands. Singletons are reset at both ends so that runs do not see each other's state.
DriverRun Play(const std::string& script, const Rows* saved) {
    ResetSingletons();
    engine::Engine e(engine::EngineOptions{std::uint64_t{3}});
    scenes::RegisterScenes(e, e.dataFolder());
    e.scenes().LoadScene(scenes::FirstScene(e));
    if (saved) {
        EXPECT_TRUE(Saving::Save("panel7.json", BoardFile(*saved)));
        Saving::ForgetBoardCopy("panel7.json");
        e.prefs().SetInt("ModeSevenInit", 1);
    }
    std::ostringstream out, err;
    engine::Driver driver(e, play_screen::MakeDriverHooks(e), out, err);
    driver.Frames(1);
    std::istringstream in("pref set FirstEnterGame 1\npref set ModeSevenFirst 1\n" + script);
    DriverRun run;
    run.status = driver.Run(in);
    run.err = err.str();
    std::istringstream lines(out.str());
    // Each output line must be a complete JSON value of its own, since parse throws on anything
    // else.
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    ResetSingletons();
    return run;
}

constexpr const char* kEnter = "mode MergeSeven\nscene Model7\nsettle\n";

TEST(MergeSevenDriver, PlaceLandsTheFirstTileOnTheCell) {
    const Rows rows = Isolated();
    // The neighbours of [2, 2] show 6, 2, 5 and 3, all different, so any number landing there
    // touches at most one equal tile and stays as placed.
    const DriverRun run = Play(std::string(kEnter) + "dump\nplace 2 2\nsettle\ndump\n", &rows);
    ASSERT_EQ(run.status, 0) << run.err;
    // One line for each dump; place and settle print nothing.
    ASSERT_EQ(run.lines.size(), 2u);
    const auto& before = run.lines[0];
    ASSERT_TRUE(before.contains("offer"));
    ASSERT_EQ(before["offer"].size(), 1u);
    EXPECT_EQ(before["board"][2][2], 0);
    const auto& after = run.lines[1];
    EXPECT_EQ(after["board"][2][2], before["offer"][0]);
    EXPECT_EQ(after["canPressUI"], true);
}

TEST(MergeSevenDriver, PieceCommandsThatCannotActFailWithTheirReason) {
    const Rows rows = Isolated();
    struct Case {
        std::string script;
        const char* reason;
    };
    // The first script leaves out kEnter, so no piece exists yet. The turn case relies on the
    // isolated board, whose offer is a single.
    const Case cases[] = {
        {"place 0 0\n", "no piece"},
        {std::string(kEnter) + "turn\n", "no pair is waiting"},
        {std::string(kEnter) + "place 5 0\n", "no board cell"},
        {std::string(kEnter) + "place 0 -1\n", "no board cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const DriverRun run = Play(c.script, &rows);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace merge_seven_test
