#pragma once
// What the headless driver needs to know about the game.
#include "platform/headless/driver.hpp"

namespace app {

engine::DriverHooks MakeGameHooks(engine::Engine& engine);

}  // namespace app
