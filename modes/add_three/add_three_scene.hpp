#pragma once
// The scene "Model3": the shell's play scene with Add Three's own objects
// (the cells, the board builder, the controller with its touch area, the
// next-number announcement and the add player).
#include <string>

#include "modes/add_three/three_ui_manager.hpp"
#include "play_screen/play_scene_builder.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace add_three {

// Add Three's part of its play scene.
class AddThreeSceneHook final : public play_screen::PlaySceneHook {
  public:
    std::string ScreenName() const override { return "ThreeUIManager"; }
    void AddTemplates(play_screen::PlayScene& scene) override;
    void AddBoard(play_screen::PlayScene& scene) override;
    CommonUIManager& AddScreen(engine::GameObject& screenObject) override;
    void AddStatus(play_screen::PlayScene& scene) override;
    void Finish(play_screen::PlayScene& scene) override;

  private:
    engine::GameObject* cellTemplate_ = nullptr;
    engine::GameObject* moveTemplate_ = nullptr;
    ThreeUIManager* ui_ = nullptr;
    // Filled by AddStatus and Finish, handed over in Finish.
    ThreeUIManager::ThreeSceneRefs own_;
};

// Builds the scene "Model3".
void BuildModel3Scene(engine::Engine& engine);

}  // namespace add_three
