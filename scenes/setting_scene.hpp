#pragma once
// The settings scene "Setting": the sound switch and the way back.
namespace engine {
class Engine;
}

namespace scenes {

void BuildSettingScene(engine::Engine& engine);

}  // namespace scenes
