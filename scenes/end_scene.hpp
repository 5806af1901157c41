#pragma once
// The end scene "End": the finished game's score and the mode's records, the
// again and home buttons, and the rating prompt.
namespace engine {
class Engine;
}

namespace scenes {

void BuildEndScene(engine::Engine& engine);

}  // namespace scenes
