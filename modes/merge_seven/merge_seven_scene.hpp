#pragma once
// The scene "Model7": the shell's play scene with Merge Seven's own objects
// (the cells, the offer holders and turn indicator in "NewChessPlace", the
// controller with its touch area, the blast effect, the next-one and
// next-piece video buttons).
#include <string>

#include "modes/merge_seven/seven_ui_manager.hpp"
#include "play_screen/play_scene_builder.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace merge_seven {

// Where the offer waits: the drag layer's origin.
inline constexpr float kOfferScale = 0.75f;  // holders are drawn smaller than the cells

// Merge Seven's part of its play scene.
class MergeSevenSceneHook final : public play_screen::PlaySceneHook {
  public:
    std::string ScreenName() const override { return "SevenUIManager"; }
    void AddTemplates(play_screen::PlayScene& scene) override;
    void AddBoard(play_screen::PlayScene& scene) override;
    CommonUIManager& AddScreen(engine::GameObject& screenObject) override;
    void AddStatus(play_screen::PlayScene& scene) override;
    void Finish(play_screen::PlayScene& scene) override;

  private:
    engine::GameObject* cellTemplate_ = nullptr;
    engine::GameObject* moveTemplate_ = nullptr;
    SevenUIManager* ui_ = nullptr;
    SevenUIManager::SevenSceneRefs own_;
};

// Builds the scene "Model7".
void BuildModel7Scene(engine::Engine& engine);

}  // namespace merge_seven
