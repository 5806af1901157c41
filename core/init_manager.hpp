#pragma once
// Board builder base of the scene that hosts Make Ten and 2N. The scene's
// hook for the selected mode (see play_screen/play_scene_builder.hpp) makes
// the mode's board builder object and its controller.
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"

class InitManager : public CommonInitManager {
  public:
    static constexpr const char* TenInitName = "ModeTen";
    static constexpr const char* TwNInitName = "ModeTwoN";
    static constexpr const char* chessPrefabPath = "Prefabs/chessPrefab";
    static constexpr const char* particlePrefabPath = "Prefabs/ChessTwo";

    // Receives the controller of the mode (set by the scene).
    engine::GameObject* PlayGround = nullptr;
    // Tile pictures of the two modes (filled by their builders).
    std::vector<std::string> SpriteArray;
    // The object made for the mode's board builder.
    engine::GameObject* _initTran = nullptr;
};
