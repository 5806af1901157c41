#pragma once
// Board builder base of the scene that hosts Make Ten and 2N, and the
// scene's start-up object: when it starts it makes the selected mode's board
// builder object and gives the play ground the mode's controller, through
// the makers the scene handed it (each mode brings its own). The mode
// builders share how the board is built: restored, or dealt and dropped in.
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
    // Carries the mode's controller and the board's touch area (set by the scene).
    engine::GameObject* PlayGround = nullptr;
    // Tile pictures of the two modes (filled by their builders).
    std::vector<std::string> SpriteArray;
    // The object made for the mode's board builder.
    engine::GameObject* _initTran = nullptr;
    // A mode builder's tile template.
    engine::GameObject* Prefab = nullptr;

    // Fills SpriteArray with the pictures of the tile atlas (picture "k" is k).
    void LoadAtlas();
    // A new object named `name` below this one (hidden with it), kept in _initTran.
    engine::GameObject& CreateInitObject(const std::string& name);
    // A mode builder made by `start`: its template and play ground.
    void TakeFrom(const InitManager& start);

    // The start-up object: the selected mode's board (nothing for a mode
    // without a maker). The mode builders derived from this class override it.
    void Start() override;

    // --- the mode builders ---
    // True once the board exists.
    bool built() const { return built_; }
    // The tile's picture and text follow its RealNum (the mode's rule).
    virtual void AssignSprite(engine::GameObject& tile) {}

  protected:
    struct BoardKeys {
        const char* init;  // stored 1 while a game is saved
        const char* file;  // the board file
        bool fourNeighbours;
    };
    // Builds the board once from Prefab: the saved game when it can be
    // restored (every cell holding a number), shown at once with input on;
    // else a fresh deal (DealNumbers) dropping in, input on when it has landed.
    void BuildBoard(const BoardKeys& keys);
    // A fresh game's numbers on the tiles.
    virtual void DealNumbers() {}
    // The saved game could not be restored: a fresh game starts instead.
    virtual void OnRestoreFailed() {}
    // The board stands (restored) or drops in (fresh).
    virtual void OnBoardBuilt() {}

  private:
    bool RestoreSavedBoard(const BoardKeys& keys);
    bool built_ = false;
};
