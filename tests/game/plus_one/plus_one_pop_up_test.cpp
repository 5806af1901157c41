// The "No resources" pop-up answers a button on a panel, so it draws over
// every panel of the play screen (later canvas children draw on top).
#include <string>
#include <vector>

#include "platform/ui/text.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

TEST_F(PlusOneScene, NoResourcesPopUpDrawsOverThePanelThatAskedForIt) {
    PrepareSavedGame(Checker());
    prefs().SetInt(GlobalManager::Sccior, 0);
    Enter();
    Settle();
    ui().PressScciorBtn();  // empty stock: the free panel
    ASSERT_TRUE(Active("Canvas/Free_panel"));
    ui().GetPropByWatch();  // no video loaded
    engine::GameObject* popUp = Find("Canvas/PopUp");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->activeInHierarchy());
    EXPECT_EQ(ui().scene().popUp->text, "No resources");
    const std::vector<std::string> panels = {"Restart_panel", "Teach_Panel", "Watch_panel",
                                             "Tool_panel",    "Free_panel",  "Crazy_panel"};
    for (const std::string& name : panels) {
        engine::GameObject* panel = e.Find("Canvas")->Find(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_GT(popUp->GetSiblingIndex(), panel->GetSiblingIndex()) << name;
    }
}

}  // namespace
}  // namespace plus_one_test
