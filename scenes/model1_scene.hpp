#pragma once
// The scene "Model1": Plus One's board builder with its tiles, the controller
// with its touch area, and the play screen with every panel, text, button,
// effect and sound player it works with.
namespace engine {
class Engine;
}

namespace scenes {

// Starting number of the revive offer's countdown, in seconds.
inline constexpr int kReviveCountdownSeconds = 5;

void BuildModel1Scene(engine::Engine& engine);

}  // namespace scenes
