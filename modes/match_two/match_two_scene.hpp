#pragma once
// The scene "Model2": the shell's play scene with Match Two's own objects
// (the tiles, the board builder, the controller with its touch area and
// pools, and the announcement of the next number).
#include <string>

#include "modes/match_two/two_ui_manager.hpp"
#include "play_screen/play_scene_builder.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace match_two {

// Match Two's part of its play scene.
class MatchTwoSceneHook final : public play_screen::PlaySceneHook {
  public:
    std::string ScreenName() const override { return "TwoUIManager"; }
    void AddTemplates(play_screen::PlayScene& scene) override;
    void AddBoard(play_screen::PlayScene& scene) override;
    CommonUIManager& AddScreen(engine::GameObject& screenObject) override;
    void AddStatus(play_screen::PlayScene& scene) override;
    void Finish(play_screen::PlayScene& scene) override;

  private:
    engine::GameObject* tileTemplate_ = nullptr;
    engine::GameObject* moveTemplate_ = nullptr;
    engine::GameObject* particleTemplate_ = nullptr;
    TwoUIManager* ui_ = nullptr;
    // Filled by AddStatus, handed over in Finish.
    TwoUIManager::TwoSceneRefs own_;
};

// Builds the scene "Model2".
void BuildModel2Scene(engine::Engine& engine);

}  // namespace match_two
