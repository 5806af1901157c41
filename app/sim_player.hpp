#pragma once
// The simulator's player: asks a mode's bot for its move on the board the
// screen shows and turns the move into the driver's input commands (a tap,
// a drag, a traced path, a key, turns and a drop), as a finger or the
// keyboard would give it to the window.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/global_manager.hpp"
#include "platform/engine/math.hpp"

namespace app {

enum class BotKind { Greedy, Random };

// The bot named "greedy" or "random".
std::optional<BotKind> BotFromName(const std::string& name);
const char* BotName(BotKind bot);

// What the screen shows: numbers by [column][row] (0 for an empty cell) and
// the waiting piece's numbers, child 0 first, in modes that have one.
struct ShownBoard {
    std::array<std::array<int, 5>, 5> numbers{};
    std::vector<int> offer;
};

using CellCentre = std::function<engine::Vec2(int i, int j)>;
using BotDraw = std::function<int(int a, int b)>;

// The driver commands of the bot's next move; empty when it has none (the
// board allows nothing, or the mode has no bot).
std::vector<std::string> NextMoveCommands(GlobalManager::Mode mode, BotKind bot,
                                          const ShownBoard& board, const CellCentre& centre,
                                          const BotDraw& draw);

}  // namespace app
