#pragma once
// What the headless driver reads of the game: the mode by name, the board's
// cells, whether the play screen takes input, and the game's dump fields;
// the piece commands go to the active PlayMode.
#include <string>

#include "platform/headless/driver.hpp"

namespace engine {
class Engine;
}

namespace play_screen {

// Hooks for modes, boards, the waiting piece and the dump; the caller adds
// screenshots.
engine::DriverHooks MakeDriverHooks(engine::Engine& engine);

}  // namespace play_screen
