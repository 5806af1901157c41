// Mode scenes come from the mode catalog: one scene per mode scene of the
// mode table that a registered mode plays, and a shared scene plays the
// selected mode.
#include "scenes/scene_registry.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "platform/engine/engine.hpp"
#include "play_screen/mode_catalog.hpp"

namespace {

using Mode = GlobalManager::Mode;

class SceneRegistry : public ::testing::Test {
  protected:
    // The builders only note their mode's name in built, so a test can tell which mode a scene
    // played without a real screen being made. The reset comes first so that no SelectMode from an
    // earlier test carries over.
    SceneRegistry() {
        GlobalManager::ResetInstance();
        auto catalog = std::make_shared<play_screen::ModeCatalog>();
        for (Mode mode : {Mode::PlusOne, Mode::MakeTen, Mode::TwoN}) {
            catalog->Add(mode, [this, mode](engine::Engine&) {
                built.push_back(std::string(GlobalManager::ModeName(mode)));
            });
        }
        // Registration follows the filling of the catalog, because which scenes exist depends on
        // the modes it holds.
        scenes::RegisterModeScenes(e, catalog);
    }
    ~SceneRegistry() override { GlobalManager::ResetInstance(); }

    engine::Engine e;
    std::vector<std::string> built;
};

TEST_F(SceneRegistry, OnlyScenesOfRegisteredModes) {
    EXPECT_TRUE(e.scenes().IsRegistered("Model1"));
    EXPECT_TRUE(e.scenes().IsRegistered("OtherMode"));
    for (const char* scene : {"Model2", "Model3", "Model7"}) {
        EXPECT_FALSE(e.scenes().IsRegistered(scene)) << scene;
    }
}

TEST_F(SceneRegistry, ASharedScenePlaysTheSelectedMode) {
    struct Case {
        Mode selected;
        const char* scene;
        const char* built;
    };
    // OtherMode is shared by MakeTen and TwoN here, while Model1 has only PlusOne to play, so
    // selecting TwoN does not change what Model1 builds.
    const std::vector<Case> cases = {
        {Mode::TwoN, "OtherMode", "TwoN"},
        {Mode::MakeTen, "OtherMode", "MakeTen"},
        // Not one of the scene's modes: the first of them in table order.
        {Mode::PlusOne, "OtherMode", "MakeTen"},
        {Mode::None, "OtherMode", "MakeTen"},
        {Mode::TwoN, "Model1", "PlusOne"},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the comparison below with a one-element vector also proves that the
        // load ran exactly one builder.
        built.clear();
        GlobalManager::Instance().SelectMode = c.selected;
        e.scenes().LoadScene(c.scene);
        e.Step(1.0f / 60.0f);
        EXPECT_EQ(built, std::vector<std::string>{c.built})
            << GlobalManager::ModeName(c.selected) << " in " << c.scene;
    }
}

TEST(SceneRegistryLookup, NoBuilderForAModeWithoutOne) {
    play_screen::ModeCatalog catalog;
    // The mode has a catalog entry but an empty builder, and the lookup must treat that like a
    // scene name that no mode has.
    catalog.Add(Mode::MatchTwo, nullptr);
    EXPECT_EQ(scenes::ModeSceneBuilder(catalog, "Model2"), nullptr);
    EXPECT_EQ(scenes::ModeSceneBuilder(catalog, "Nowhere"), nullptr);
}

}  // namespace
