#pragma once
// Start-up object of the scene that hosts Make Ten and 2N: on start it makes
// the object of the selected mode's board builder and hands it, with the play
// ground, to the builder the mode registered.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"

class InitManager : public CommonInitManager {
  public:
    static constexpr const char* TenInitName = "ModeTen";
    static constexpr const char* TwNInitName = "ModeTwoN";
    static constexpr const char* chessPrefabPath = "Prefabs/chessPrefab";
    static constexpr const char* particlePrefabPath = "Prefabs/ChessTwo";

    // Adds the mode's board builder to initTran and its controller to playGround.
    using ModeBuilder =
        std::function<void(engine::GameObject& initTran, engine::GameObject& playGround)>;

    // Receives the controller of the mode (set by the scene).
    engine::GameObject* PlayGround = nullptr;
    // Tile pictures of the two modes (filled by their builders).
    std::vector<std::string> SpriteArray;
    // The object made for the mode's board builder.
    engine::GameObject* _initTran = nullptr;

    // Registers the builder of a mode (Make Ten and 2N register theirs).
    void SetBuilder(GlobalManager::Mode mode, ModeBuilder builder);

    void Start() override;

  private:
    std::map<GlobalManager::Mode, ModeBuilder> builders_;
    bool dispatched_ = false;
};
