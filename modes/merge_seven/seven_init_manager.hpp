#pragma once
// Merge Seven's board builder: the 25 cells at the mode's own geometry, a
// fresh or restored board, a cell's looks following its number, and the
// offer below the board (a single tile, or a pair with its turn indicator).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/common_init_manager.hpp"
#include "modes/merge_seven/merge_seven_offer.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
}

class SevenInitManager : public CommonInitManager {
  public:
    // The live builder, or nullptr.
    static SevenInitManager* Instance;

    engine::GameObject* Prefab = nullptr;  // cell template (set in the scene)
    // The offer holders: [0] the single tile, [1] the pair (tiles child 0 and 1).
    std::array<engine::GameObject*, 2> NewChessArray{};
    engine::GameObject* Rotate = nullptr;  // the pair's turn indicator
    std::vector<std::string> _mSpriteArr;  // the tile atlas, pictures named by number
    engine::Color EmpColor = engine::Color::Bytes(124, 179, 186);
    float Delta = merge_seven::kDelta;
    static constexpr float Startx = merge_seven::kStartX;
    static constexpr float Starty = merge_seven::kStartY;
    static constexpr float Speed = 2.0f;

    // The board the scene starts with, decided once by the play screen:
    // the saved numbers of a game in progress, or nothing for a fresh game.
    void SetStartBoard(std::optional<merge_seven::Numbers> saved) { startBoard_ = saved; }
    // Builds the board once (later calls do nothing).
    void InitPanel();
    bool built() const { return built_; }
    void CreateChess(int i, int j);
    void AssignNeighbor();
    // Shows the numbers of a restored board.
    void LoadData(const merge_seven::Numbers& numbers);
    // A cell's picture and colours follow its text.
    void AssignSprite(engine::GameObject& cell);

    // Puts number n (0 = empty) on a tile: text, picture and tints, and the
    // record's RealNum / SpriteNumber copies, so that they never go stale.
    void ShowNumber(engine::GameObject& tile, int n) const;
    // Every cell shows the board value.
    void ShowBoard(const merge_seven::Numbers& numbers);
    // What the cells show.
    merge_seven::Numbers BoardNumbers() const;
    // The number a tile's text shows, 0 for empty or anything outside 1..7.
    static int NumberOf(const engine::GameObject& tile);
    // Copies every cell's shown number into RealNum and SpriteNumber.
    void AssignAndNotOver();
    // AssignAndNotOver, then the board file.
    void SaveBoard();
    // The scissors and refresh buttons: usable while the game has uses left
    // and the board holds six tiles.
    void UpdateToolButtons();

    // --- the offer ---
    // Draws a new offer with numbers up to max and shows it.
    void CreateNewChess(int max);
    // Makes offer the waiting piece and shows it.
    void ShowOffer(const merge_seven::Offer& offer);
    // Shows the offer's holder, numbers and (for a pair) the turn indicator.
    void AssignSpriteAndNumber(const merge_seven::Offer& offer);
    void SetObjectActive(merge_seven::Form form);
    // The piece drawn last (its form is GlobalManager::sevenfreash).
    const merge_seven::Offer& offer() const { return offer_; }
    bool TwoChessConnectedAndNull() const;
    static int GetFontSize() { return merge_seven::kFontSize; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    int Draw(int a, int b);

    std::optional<merge_seven::Numbers> startBoard_;
    merge_seven::Offer offer_;
    bool built_ = false;
};
