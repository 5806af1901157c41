#include "scenes/scene_registry.hpp"

#include "platform/engine/engine.hpp"
#include "scenes/demo_scene.hpp"
#include "scenes/end_scene.hpp"
#include "scenes/model1_scene.hpp"
#include "scenes/setting_scene.hpp"
#include "scenes/start_scene.hpp"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const engine::DataFolder& folder) {
    engine.scenes().Register("Demo", BuildDemoScene);
    engine.scenes().Register("Start", BuildStartScene);
    engine.scenes().Register("End", BuildEndScene);
    engine.scenes().Register("Model1", BuildModel1Scene);
    engine.scenes().Register("Setting", BuildSettingScene);
}

std::string FirstScene(const engine::Engine& engine) {
    return engine.scenes().IsRegistered("Start") ? "Start" : "Demo";
}

}  // namespace scenes
