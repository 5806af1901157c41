#pragma once
// Base of every mode's board builder: owns the 5 x 5 board and its geometry,
// and the steps the builders share (tiles made, dropped in, restored).
#include <array>
#include <string>
#include <vector>

#include "core/chess_grid.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
}

class CommonInitManager : public engine::Component {
  public:
    static constexpr float Start_x = -4.2f;
    static constexpr float Start_y = 2.2f;
    static constexpr float ColSpace = 2.1f;
    static constexpr float RowSpace = 2.1f;
    // Depth of a tile of row j while it drops in: lower rows in front.
    static constexpr std::array<float, kBoardRows> StartMoveZ = {0.0f, -0.1f, -0.2f, -0.3f, -0.4f};

    // [column][row]; filled by the mode's builder.
    ChessGrid ChessArray{};

    // The centre of cell [i, j] in the standard geometry.
    static constexpr engine::Vec3 StandardCellCenter(int i, int j) {
        return {Start_x + ColSpace * static_cast<float>(i),
                Start_y - RowSpace * static_cast<float>(j), 0.0f};
    }
    // The board builder of the running mode scene (the last one created), or nullptr.
    static CommonInitManager* Current() { return current_; }

    void Awake() override;
    void OnDestroy() override;

  protected:
    // The tile atlas's pictures, or "1".."fallbackCount" of it when no sheet
    // is registered (the pictures are named after what they show).
    std::vector<std::string> TilePictures(int fallbackCount) const;
    // A tile for cell [i, j] cloned from `prefab` below this builder: at its
    // cell for a saved game, else at the top of its column, ready to drop in.
    void MakeTile(engine::GameObject& prefab, int i, int j, bool savedGame);
    // Every tile to the top of its column, ready to drop in (a saved layout
    // that could not be restored drops in like a fresh one).
    void PlaceForDropIn();
    // Every tile learns its side neighbours (`four`), or all eight.
    void AssignNeighbors(bool four);
    // The saved board of a mode whose every cell holds a number: false (and
    // the game no longer counted as saved) when it cannot be restored or has
    // an empty cell.
    bool RestoreFullBoard(const std::string& initKey, const std::string& file);

  private:
    static inline CommonInitManager* current_ = nullptr;
};
