#pragma once
// A small scene that shows the engine at work: tiles that pulse and drift,
// a counter text and a button that bursts particles.
namespace engine {
class Engine;
}

namespace scenes {

void BuildDemoScene(engine::Engine& engine);

}  // namespace scenes
