// The scissors view and the scissors in hand go together: while the view is
// open the other tool buttons do nothing, the scissors button puts both
// down, and a tap after that is a plain +1 tap.
#include <functional>
#include <string>
#include <vector>

#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

using Tool = GlobalManager::ToolSelect;

TEST_F(PlusOneScene, ToolButtonsInTheScissorsViewKeepViewAndToolTogether) {
    struct Case {
        const char* button;
        std::function<void()> press;
        bool viewStays;
    };
    const std::vector<Case> cases = {
        {"refresh", [this] { ui().PressFreashBtn(); }, true},
        {"next one", [this] { ui().PressNextOneBtn(); }, true},
        {"scissors", [this] { ui().PressScciorBtn(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PrepareSavedGame(Checker());
        prefs().SetInt(GlobalManager::Sccior, 3);
        prefs().SetInt(GlobalManager::Freash, 3);
        prefs().SetInt(GlobalManager::NextOne, 3);
        Enter();
        Settle();
        ui().PressScciorBtn();
        ui().UseToolBtn();
        ASSERT_TRUE(ui().IsSccioring());
        ASSERT_EQ(global().SelectTool, Tool::Sccior);

        c.press();
        Frames(2);
        EXPECT_EQ(ui().IsSccioring(), c.viewStays);
        EXPECT_EQ(global().SelectTool, c.viewStays ? Tool::Sccior : Tool::None);
        EXPECT_FALSE(Active("Canvas/Tool_panel"));
        EXPECT_FALSE(Active("Canvas/Free_panel"));
        EXPECT_TRUE(Active("OneInitManager"));
        EXPECT_EQ(prefs().GetInt(GlobalManager::Freash), 3);
        EXPECT_EQ(prefs().GetInt(GlobalManager::NextOne), 3);

        // The next tap is what the view says: a cut while open, else +1.
        const int before = Number(2, 2);
        Tap(2, 2);
        Settle();
        if (c.viewStays) {
            EXPECT_EQ(prefs().GetInt(GlobalManager::Sccior), 2);
        } else {
            EXPECT_EQ(Number(2, 2), before + 1);
            EXPECT_EQ(prefs().GetInt(GlobalManager::Sccior), 3);
        }
        EXPECT_FALSE(ui().IsSccioring());
        EXPECT_EQ(global().SelectTool, Tool::None);
    }
}

}  // namespace
}  // namespace plus_one_test
