// The keys the game binds, through the program: on the start menu 1 to 6
// enter the modes, the arrows step the carousel and Enter plays the chosen
// mode; on a play screen R asks through the restart panel and Enter says yes
// there; a key does nothing where a click on its button would not land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.hpp"

namespace {

bool Active(const nlohmann::json& dump, const std::string& path) {
    for (const auto& a : dump["active"]) {
        if (a.get<std::string>() == path) return true;
    }
    return false;
}

TEST(Keys, StartMenuAndPlayScreen) {
    struct Case {
        const char* name;
        const char* steps;
        const char* scene;  // at the end
        int storedMode;     // "Mode" at the end
        bool restartPanel;  // the restart panel shows at the end
    };
    // A first start preselects Match Two (Mode 2).
    const Case cases[] = {
        {"1 enters Plus One", "key 1\n", "Model1", 1, false},
        {"3 enters Add Three", "key 3\n", "Model3", 3, false},
        {"6 enters 2N", "key 6\n", "OtherMode", 6, false},
        {"right steps on", "key right\n", "Start", 3, false},
        {"left steps back", "key left\n", "Start", 1, false},
        {"left at the first mode stays", "key left\nsettle\nkey left\n", "Start", 1, false},
        {"enter plays the chosen mode", "key right\nsettle\nkey enter\n", "Model3", 3, false},
        {"the settings page takes the keys of its own", "click SkipSettingScene\nsettle\nkey 1\n",
         "Setting", 2, false},
        {"R while the teaching panel covers the board", "key 1\nsettle\nkey r\n", "Model1", 1,
         false},
        {"R asks", "key 1\nsettle\nclick CloseTeach\nsettle\nkey r\n", "Model1", 1, true},
        {"Enter on the panel restarts",
         "key 1\nsettle\nclick CloseTeach\nsettle\nkey r\nsettle\nkey enter\n", "Model1", 1, false},
        {"R twice keeps the one panel",
         "key 1\nsettle\nclick CloseTeach\nsettle\nkey r\nsettle\nkey r\n", "Model1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        const auto lines =
            run.Run(run.NewFolder(),
                    std::string("settle\n") + c.steps + "settle\ndump\npref get Mode\n", 3);
        const auto dumps = ProgramRun::Dumps(lines);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["scene"], c.scene);
        ASSERT_TRUE(lines.back().contains("pref"));
        EXPECT_EQ(lines.back()["value"], c.storedMode);
        EXPECT_EQ(Active(dumps[0], "Canvas/Restart_panel"), c.restartPanel);
    }
}

TEST(Keys, EnterOnTheRestartPanelStartsANewBoard) {
    ProgramRun run;
    const auto dumps = ProgramRun::Dumps(
        run.Run(run.NewFolder(),
                "settle\nkey 1\nsettle\nclick CloseTeach\nsettle\nkey r\nsettle\ndump\n"
                "key enter\nsettle\ndump\n",
                3));
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(Active(dumps[0], "Canvas/Restart_panel"));
    EXPECT_FALSE(Active(dumps[1], "Canvas/Restart_panel"));
    EXPECT_NE(dumps[1]["board"], dumps[0]["board"]);
}

}  // namespace
