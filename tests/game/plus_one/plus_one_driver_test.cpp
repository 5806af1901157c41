// The repository's driver script plays Plus One from a fresh board to game
// over through the game's driver hooks, as `numbloom --headless` would.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/engine.hpp"
#include "platform/headless/driver.hpp"
#include "play_screen/driver_hooks.hpp"
#include "plus_one_scene_fixture.hpp"
#include "scenes/scene_registry.hpp"

namespace {

// Works for either board orientation, since the total ignores order; a cell that is not a number
// makes the conversion to int throw.
int Sum(const nlohmann::json& board) {
    int sum = 0;
    for (const auto& column : board)
        for (int n : column) sum += n;
    return sum;
}

TEST(PlusOneDriverScript, FreshBoardToGameOver) {
    // Needed here as well as at the end, because a failed ASSERT returns early and skips the
    // closing reset.
    plus_one_test::ResetSingletons();
    engine::Engine e(engine::EngineOptions{std::uint64_t{7}});
    scenes::RegisterScenes(e, e.dataFolder());
    e.scenes().LoadScene(scenes::FirstScene(e));
    std::ostringstream out, err;
    engine::Driver driver(e, play_screen::MakeDriverHooks(e), out, err);
    driver.Frames(1);
    std::ifstream script(std::string(NUMBLOOM_SOURCE_DIR) +
                         "/tests/game/plus_one/plus_one_to_game_over.nbs");
    ASSERT_TRUE(script.good());
    ASSERT_EQ(driver.Run(script), 0) << err.str();

    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // The checks below index lines by position, so one more or one fewer line printed by the
    // script shifts their meaning; stopping here also keeps lines[7] in range.
    ASSERT_EQ(lines.size(), 8u);
    const auto& fresh = lines[0];
    EXPECT_EQ(fresh["scene"], "Model1");
    EXPECT_EQ(fresh["mode"], "PlusOne");
    EXPECT_EQ(fresh["canPressUI"], true);
    ASSERT_EQ(fresh["board"].size(), 5u);
    for (const auto& column : fresh["board"])
        for (int n : column) EXPECT_TRUE(n >= 1 && n <= 5);

    const auto& played = lines[1];
    EXPECT_EQ(played["canPressUI"], true);
    EXPECT_NE(played["board"], fresh["board"]);
    // Read before the ending adds to the score, as the base for the final sum.
    const int scoreBefore = lines[2]["value"];
    const auto& ending = lines[3];  // the closing animation runs
    EXPECT_EQ(ending["scene"], "Model1");
    EXPECT_EQ(ending["canPressUI"], false);
    // The unchanged board is what lets the final score be worked out from played.
    EXPECT_EQ(ending["board"], played["board"]);

    EXPECT_EQ(lines[4]["scene"], "End");
    EXPECT_EQ(lines[5]["value"], 0);  // no saved board any more
    // The ending adds the number on each remaining tile: a score of 40 with tiles summing to 70
    // ends at 110.
    EXPECT_EQ(lines[6]["value"], scoreBefore + Sum(played["board"]));
    EXPECT_EQ(lines[7]["value"], 0);  // no revive offer left open
    plus_one_test::ResetSingletons();
}

}  // namespace
