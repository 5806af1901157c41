#pragma once
// Match Two's board builder: restores the saved board of the unfinished game,
// or deals a fresh board of five each of 1, 2, 4, 8 and 16 and drops it in;
// maps a tile's number to its picture.
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"
#include "modes/match_two/match_two_rules.hpp"

namespace engine {
class GameObject;
}

namespace match_two {

class TwoInitManager : public CommonInitManager {
  public:
    // The live builder, or nullptr.
    static TwoInitManager* Instance;

    engine::GameObject* Prefab = nullptr;  // tile template (set in the scene)
    // Places taken while a fresh board is dealt: [power][place].
    match_two::InitFinish InitFinish{};
    std::vector<std::string> _spriteArray;  // the atlas pictures "1".."10"

    // Brings a tile's picture, text, ShowNum and SpriteNumber in line with its RealNum.
    void AssignSpriteByNumber(engine::GameObject& chess);
    // Builds the board once (later calls do nothing).
    void InitPanel();
    // True once the board exists.
    bool built() const { return built_; }
    // Deals a fresh tile its number (five places per number).
    void AssignNumber(engine::GameObject& object);
    void AssignNeighbor();
    // The board's numbers, hidden tiles included.
    Numbers BoardNumbers() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool RestoreSavedBoard();
    void StartFreshBoard(bool restoreFailed);
    // The controller's object, whose touch area the board switches on.
    engine::GameObject* CtrlObject() const;
    bool built_ = false;
};

}  // namespace match_two
