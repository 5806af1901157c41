#pragma once
// The one finger on a board's touch area, and the board cell under it.
#include <optional>

#include "core/chess_grid.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class Engine;
}

namespace play_screen {

// The world point of the finger when exactly one touch is down and in
// `phase`; nothing otherwise, and nothing for a press or a release during an
// interstitial break.
std::optional<engine::Vec3> SingleTouchPoint(engine::Engine& engine, engine::TouchPhase phase);

// Column and row of a board cell.
struct BoardCell {
    int i = 0;
    int j = 0;
};

// The cell of the shown tile under a world point; nothing in the seams
// between tiles, off the board, or on a hidden tile.
std::optional<BoardCell> CellUnder(const ChessGrid& board, engine::Vec3 world);

}  // namespace play_screen
