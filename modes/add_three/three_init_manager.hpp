#pragma once
// Add Three's board builder: deals the three-tile fresh board on an otherwise
// empty grid (saved at once) or restores the saved game, and gives every
// cell the look of its number. The board's numbers are a value it owns; the
// cells show it.
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"
#include "modes/add_three/add_three_rules.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Every picture of the tile atlas ("1".."11"), by path.
std::vector<std::string> TileAtlas(engine::Engine& engine);

class ThreeInitManager : public CommonInitManager {
  public:
    // The live builder, or nullptr.
    static ThreeInitManager* Instance;

    engine::GameObject* Prefab = nullptr;  // cell template (set in the scene)
    std::vector<std::string> m_sprite;     // the tile pictures "1".."11"
    engine::Color EmptyColor = engine::Color::Bytes(124, 179, 186);
    engine::Color m_whiteColor = engine::Color::White();

    // Gives a cell the look of its RealNum (picture, tint, text and colour).
    void AssignSpriteByNumber(engine::GameObject& chess);
    // Puts number into a cell and gives it its look.
    void SetCell(engine::GameObject& chess, int number);
    // The cell grows to scale 1 (a new tile).
    void ScaleOneChess(engine::GameObject& chess);
    // The screen's buttons act from now on, and so does the board.
    void CanPress();
    // Builds the board once (later calls do nothing).
    void InitPanel();
    void CreateChess(int i, int j, bool fresh);
    // Deals the fresh board's three numbers.
    void CreateThreeNumber();
    // The cell of a collected index (column × 5 + row), or nullptr.
    engine::GameObject* GetChessFormIndex(int index) const;
    // Every cell grows from 0 to scale 1.
    void ScaleAnimation();

    // True once the board exists.
    bool built() const { return built_; }
    // The numbers the cells hold, [column][row], 0 for an empty cell.
    add_three::Numbers Numbers() const;
    // Every cell takes its number from board and shows it.
    void ShowNumbers(const add_three::Numbers& board);
    // Writes the board file; false (logged) when the write failed.
    bool SaveBoard() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool RestoreSavedBoard();
    void StartFreshBoard();
    int Draw(int a, int b);
    bool built_ = false;
};
