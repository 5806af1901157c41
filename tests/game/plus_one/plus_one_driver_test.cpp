// The repository's driver script plays Plus One from a fresh board to game
// over through the game's driver hooks, as `numbloom --headless --seed 7`.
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

TEST(PlusOneDriverScript, FreshBoardToGameOver) {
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
    ASSERT_EQ(lines.size(), 5u);
    const auto& fresh = lines[0];
    EXPECT_EQ(fresh["scene"], "Model1");
    EXPECT_EQ(fresh["mode"], "PlusOne");
    EXPECT_EQ(fresh["canPressUI"], true);
    ASSERT_EQ(fresh["board"].size(), 5u);
    EXPECT_EQ(fresh["board"][0][1], 5);
    int sum = 0;
    for (const auto& column : fresh["board"])
        for (int n : column) sum += n;

    EXPECT_EQ(lines[1]["scene"], "End");
    EXPECT_EQ(lines[2]["value"], 0);        // no saved board any more
    EXPECT_EQ(lines[3]["value"], sum + 5);  // the board's numbers, the tile raised five times
    EXPECT_EQ(lines[4]["value"], 0);        // health gone
    plus_one_test::ResetSingletons();
}

}  // namespace
