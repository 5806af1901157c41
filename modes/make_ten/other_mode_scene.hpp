#pragma once
// The scene "OtherMode" that Make Ten and 2N share: the shell's play scene
// with the start-up object that makes the selected mode's board, the play
// ground carrying the board's touch area, the running-sum display and the
// two-mode play screen.
#include <map>
#include <string>

#include "core/init_manager.hpp"
#include "modes/make_ten/two_mode_ui_manager.hpp"
#include "play_screen/play_scene_builder.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace make_ten {

using BoardMakers = std::map<GlobalManager::Mode, InitManager::BoardMaker>;

// The shared scene's part of the play scene.
class OtherModeSceneHook final : public play_screen::PlaySceneHook {
  public:
    explicit OtherModeSceneHook(BoardMakers boards) : boards_(std::move(boards)) {}
    std::string ScreenName() const override { return "TwoModeUIManager"; }
    void AddTemplates(play_screen::PlayScene& scene) override;
    void AddBoard(play_screen::PlayScene& scene) override;
    CommonUIManager& AddScreen(engine::GameObject& screenObject) override;
    void AddStatus(play_screen::PlayScene& scene) override;
    void Finish(play_screen::PlayScene& scene) override;

  private:
    BoardMakers boards_;
    engine::GameObject* tileTemplate_ = nullptr;
    engine::GameObject* particleTemplate_ = nullptr;
    TwoModeUIManager* ui_ = nullptr;
    TwoModeUIManager::TwoModeSceneRefs own_;
};

// Builds the scene "OtherMode" for the selected mode, whose board one of
// `boards` makes.
void BuildOtherModeScene(engine::Engine& engine, const BoardMakers& boards);

// Make Ten's board: "ModeTen" with its builder, the controller on the play ground.
void AddTenBoard(InitManager& start);

}  // namespace make_ten
