// A new player meets Match Two first: the start menu offers it as the
// default mode and its Play button opens the mode's own scene.
#include <memory>

#include "../menus/menu_fixture.hpp"
#include "modes/match_two/two_ui_manager.hpp"
#include "modes/registered_modes.hpp"
#include "play_screen/mode_catalog.hpp"
#include "scenes/scene_registry.hpp"

namespace {

class MatchTwoEntry : public MenuFixture {
  protected:
    MatchTwoEntry() {
        auto catalog = std::make_shared<play_screen::ModeCatalog>();
        modes::RegisterModes(*catalog);
        scenes::RegisterModeScenes(e, catalog);
    }
};

TEST_F(MatchTwoEntry, FirstStartOffersMatchTwoAndPlayOpensIt) {
    for (const char* play : {"SkipPlayingScene", "PlayMode2"}) {
        SCOPED_TRACE(play);
        prefs().DeleteAll();
        GlobalManager::ResetInstance();
        Load("Start");
        EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::MatchTwo);
        EXPECT_FALSE(Shown("ComingSoon"));
        EXPECT_FALSE(Object("PlayMode2").Find("soon")->activeInHierarchy());
        Click(play);
        EXPECT_EQ(e.scenes().activeScene(), "Model2");
        ASSERT_NE(match_two::TwoUIManager::Instance, nullptr);
        // The first visit opens on the teaching panel.
        EXPECT_TRUE(match_two::TwoUIManager::Instance->scene().TeachPanel->activeInHierarchy());
    }
}

}  // namespace
