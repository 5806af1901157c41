#pragma once
// The scene "Model1": the shell's play scene with Plus One's own objects
// (the tiles, the board builder, the controller with its touch area, the
// health bar and the revive offer).
#include <string>

#include "modes/plus_one/one_ui_manager.hpp"
#include "play_screen/play_scene_builder.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace plus_one {

// Starting number of the revive offer's countdown, in seconds: long enough
// to read the offer and decide (it ends one tick after showing 0).
inline constexpr int kReviveCountdownSeconds = 10;

// Plus One's part of its play scene.
class PlusOneSceneHook final : public play_screen::PlaySceneHook {
  public:
    std::string ScreenName() const override { return "OneUIManager"; }
    void AddTemplates(play_screen::PlayScene& scene) override;
    void AddBoard(play_screen::PlayScene& scene) override;
    CommonUIManager& AddScreen(engine::GameObject& screenObject) override;
    void AddStatus(play_screen::PlayScene& scene) override;
    void AddPanels(play_screen::PlayScene& scene) override;
    void Finish(play_screen::PlayScene& scene) override;

  private:
    engine::GameObject* tileTemplate_ = nullptr;
    engine::GameObject* moveTemplate_ = nullptr;
    engine::GameObject* particleTemplate_ = nullptr;
    OneUI::OneUIManager* ui_ = nullptr;
    // Filled by AddStatus and AddPanels, handed over in Finish.
    OneUI::OneUIManager::OneSceneRefs own_;
};

// Builds the scene "Model1".
void BuildModel1Scene(engine::Engine& engine);

}  // namespace plus_one
