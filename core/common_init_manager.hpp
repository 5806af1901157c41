#pragma once
// Base of every mode's board builder: owns the 5 x 5 board and its geometry.
#include <array>

#include "core/chess_grid.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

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

  private:
    static inline CommonInitManager* current_ = nullptr;
};
