#pragma once
// Plus One's board builder: lays out a fresh board without equal neighbours
// (dropping it in), or restores the saved board of the unfinished game; maps
// a tile's number to its picture.
#include <array>
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"

namespace engine {
class GameObject;
}

class OneInitManager : public CommonInitManager {
  public:
    // The live builder, or nullptr.
    static OneInitManager* Instance;

    engine::GameObject* Prefab = nullptr;  // tile template (set in the scene)
    std::vector<std::string> SpriteArray;  // the tile pictures "1".."10"
    const std::array<int, 5> _randomArray{1, 2, 3, 4, 5};

    // Brings a tile's picture, text, ShowNum and SpriteNumber in line with its RealNum.
    void AssignSpriteByNumber(engine::GameObject& chess);
    // Builds the board once (later calls do nothing).
    void InitPanel();
    // True once the board exists.
    bool built() const { return built_; }
    int AvoidRepeat(int i, int j);
    int GetDifferentOneNumber(int compareNumber);
    int GetDifferentTwoNumber(int firstNumber, int secondNumber);
    void AssignNeighbor();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool RestoreSavedBoard();
    void StartFreshBoard(bool restoreFailed);
    int Draw(int a, int b);
    bool built_ = false;
};
