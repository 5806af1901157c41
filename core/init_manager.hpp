#pragma once
// Board builder base of the scene that hosts Make Ten and 2N, and the
// scene's start-up object: when it starts it makes the selected mode's board
// builder object and gives the play ground the mode's controller, through
// the makers the scene handed it (each mode brings its own).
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

    // Makes a mode's board: its builder on a new object (see CreateInitObject)
    // and its controller on PlayGround.
    using BoardMaker = std::function<void(InitManager&)>;
    // The board makers by mode (set by the scene).
    std::map<GlobalManager::Mode, BoardMaker> BoardMakers;

    // The scene's templates of the two paths above (set by the scene).
    engine::GameObject* chessPrefab = nullptr;
    engine::GameObject* particlePrefab = nullptr;
    // Receives the controller of the mode (set by the scene).
    engine::GameObject* PlayGround = nullptr;
    // Tile pictures of the two modes (filled by their builders).
    std::vector<std::string> SpriteArray;
    // The object made for the mode's board builder.
    engine::GameObject* _initTran = nullptr;

    // Fills SpriteArray with the pictures of the tile atlas (picture "k" is k).
    void LoadAtlas();
    // A new object named `name` below this one (hidden with it), kept in _initTran.
    engine::GameObject& CreateInitObject(const std::string& name);

    // The start-up object: the selected mode's board (nothing for a mode
    // without a maker). The mode builders derived from this class override it.
    void Start() override;
};
