#pragma once
// What the headless driver reads of the game: the mode by name, the board's
// cells, whether the play screen takes input, and the game's dump fields.
#include "platform/headless/driver.hpp"

namespace engine {
class Engine;
}

namespace play_screen {

// Hooks for modes, boards and the dump; the caller adds screenshots and the
// Merge Seven piece commands.
engine::DriverHooks MakeDriverHooks(engine::Engine& engine);

}  // namespace play_screen
