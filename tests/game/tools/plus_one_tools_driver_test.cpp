// The tools' script for the headless driver: every panel is reached by its
// button name and the stocks move as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model1_fixture.hpp"
#include "platform/headless/driver.hpp"
#include "play_screen/driver_hooks.hpp"
#include "scenes/scene_registry.hpp"

namespace {

// Paths are compared in full, from the canvas down. The dump must have an "active" key, because
// indexing a const json object does not create a missing one.
bool HasActive(const nlohmann::json& dump, const std::string& path) {
    const auto& active = dump["active"];
    return std::find(active.begin(), active.end(), path) != active.end();
}

TEST(PlusOneToolsDriver, ToolsScript) {
    model1_test::ResetGameState();
    {
        // The inner block destroys the engine and driver before the closing reset touches the
        // global state.
        engine::Engine e(model1_test::Seeded(11));
        scenes::RegisterScenes(e, e.dataFolder());
        std::ostringstream out, err;
        engine::Driver driver(e, play_screen::MakeDriverHooks(e), out, err);
        std::ifstream script(std::string(NUMBLOOM_SOURCE_DIR) +
                             "/tests/game/tools/plus_one_tools.nbs");
        // Without this check an unopened file would look like a script with no commands.
        ASSERT_TRUE(script.good());
        ASSERT_EQ(driver.Run(script), 0) << err.str();

        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        // The driver's output is one JSON value per line; any other text makes parse throw and
        // fails the test.
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        // An ASSERT, because the indexed reads below need all seven lines.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_TRUE(HasActive(lines[0], "Canvas/Tool_panel"));
        EXPECT_EQ(lines[0]["selectTool"], "Sccior");
        EXPECT_EQ(lines[0]["texts"]["ToolPanelTxt"], "Times left for this item: 2");
        EXPECT_EQ(lines[1]["value"], 0);  // TotalPut
        // One use takes this game's count from the 2 shown in the panel to 1.
        EXPECT_EQ(lines[2]["value"], 1);  // Model1PutoffCount
        EXPECT_EQ(lines[3]["value"], 2);  // TotalFreash
        EXPECT_EQ(lines[4]["value"], 1);  // Model1FreashCount
        EXPECT_TRUE(HasActive(lines[5], "Canvas/Free_panel"));
        EXPECT_FALSE(HasActive(lines[5], "Canvas/Tool_panel"));
        EXPECT_FALSE(HasActive(lines[6], "Canvas/Free_panel"));
        EXPECT_EQ(lines[6]["selectTool"], "None");
        EXPECT_EQ(lines[6]["canPressUI"], true);
    }
    model1_test::ResetGameState();
    // Comes after the reset, which sets the override to "en" again.
    VelkoLib::Common::instance().SetLanguageOverride("");
}

}  // namespace
