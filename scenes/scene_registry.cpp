#include "scenes/scene_registry.hpp"

#include "platform/engine/engine.hpp"
#include "scenes/demo_scene.hpp"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const engine::DataFolder& folder) {
    engine.scenes().Register("Demo", BuildDemoScene);
}

std::string FirstScene(const engine::Engine& engine) {
    return engine.scenes().IsRegistered("Start") ? "Start" : "Demo";
}

}  // namespace scenes
