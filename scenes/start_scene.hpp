#pragma once
// The start menu scene "Start": the carousel of the chosen mode with its
// records at the top, the grid of six mode buttons below it, the carousel's
// play button and the bottom row of buttons.
namespace engine {
class Engine;
}

namespace scenes {

void BuildStartScene(engine::Engine& engine);

}  // namespace scenes
