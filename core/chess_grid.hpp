#pragma once
// The 5 x 5 board: tile objects indexed [column][row], column 0 left, row 0 top.
#include <array>

namespace engine {
class GameObject;
}

inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardRows = 5;

// Holds the board's tile objects (they belong to the board builder's scene).
using ChessGrid = std::array<std::array<engine::GameObject*, kBoardRows>, kBoardColumns>;
