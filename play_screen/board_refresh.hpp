#pragma once
// The refresh of a board whose tiles show their RealNum (Make Ten, 2N):
// every tile shrinks, the numbers are handed over as the mode reshuffles
// them, and the tiles grow back with their new looks.
#include <functional>
#include <string>

#include "core/chess_grid.hpp"
#include "play_screen/tools/refresh_guarantee.hpp"

namespace engine {
class GameObject;
}

class CommonUIManager;

namespace play_screen {

// Charges the game's refresh under freashKey (input off), shrinks every tile
// in kShrinkTime, gives tile k (columns outer, rows inner) number
// shuffle(numbers)[k] and its look, grows them back in kGrowTime and runs
// `grown` when the last one is full size.
void RefreshBoard(CommonUIManager& ui, const ChessGrid& board, const std::string& freashKey,
                  std::function<tools::Numbers(const tools::Numbers&)> shuffle,
                  std::function<void(engine::GameObject&)> look, std::function<void()> grown);

inline constexpr float kRefreshShrinkTime = 0.2f;
inline constexpr float kRefreshGrowTime = 0.2f;

}  // namespace play_screen
