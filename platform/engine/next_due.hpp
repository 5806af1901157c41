#pragma once
// When the engine next needs a frame of its own, so that a front end can
// sleep in between: now while anything animates, starts, loads, transfers or
// repeats; at the earliest delayed call or wake-up a component asked for;
// never when only input can change anything.
#include <optional>

namespace engine {

class Engine;

// Real seconds until the engine needs a frame (0: now); nullopt: not before
// the next input.
std::optional<double> SecondsUntilDue(Engine& engine);

}  // namespace engine
