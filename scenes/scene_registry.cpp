/*
 * Binds scene names to functions that build them, each wrapped so that the stored display options
 * apply. Scenes of modes go through a catalog of builders: registration asks it which table
 * entries can be played, and loading asks again to pick the builder. The catalog must therefore be
 * filled before mode scenes are registered, and the registered functions share ownership of it.
 */
#include "scenes/scene_registry.hpp"

#include <memory>
#include <set>
#include <string>

#include "core/mode_table.hpp"
#include "modes/registered_modes.hpp"
#include "platform/engine/engine.hpp"
#include "play_screen/mode_catalog.hpp"
#include "presentation/display_options.hpp"
#include "presentation/theme.hpp"
#include "scenes/demo_scene.hpp"
#include "scenes/end_scene.hpp"
#include "scenes/setting_scene.hpp"
#include "scenes/start_scene.hpp"

namespace scenes {

namespace {

// Every scene is built in the stored theme; play scenes animate at the stored speed.
template <typename Build>
auto Themed(Build build, bool playScene) {
    // Captures copies, because the engine runs this later. The theme comes after build, once the
    // scene's objects exist.
    return [build, playScene](engine::Engine& e) {
        presentation::ApplyAnimationSpeed(e, playScene);
        build(e);
        presentation::ApplyTheme(e);
    };
}

}  // namespace

const play_screen::SceneBuilder* ModeSceneBuilder(const play_screen::ModeCatalog& catalog,
                                                  std::string_view scene) {
    // A scene shared by modes plays the selected one when it is one of them.
    if (const mode_table::ModeEntry* selected = mode_table::Selected();
        selected && selected->scene == scene) {
        // A selected mode without a builder is no failure: control falls through to the table
        // search.
        if (const auto* build = catalog.Find(selected->mode)) return build;
    }
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        if (entry.scene != scene) continue;
        if (const auto* build = catalog.Find(entry.mode)) return build;
    }
    return nullptr;
}

void RegisterModeScenes(engine::Engine& engine,
                        std::shared_ptr<const play_screen::ModeCatalog> catalog) {
    std::set<std::string_view> registered;
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        // Find is tested before insert, so a mode without a builder does not use up its scene's
        // name. If two modes share a scene and only the second has a builder, the second still
        // registers it.
        if (!catalog->Find(entry.mode) || !registered.insert(entry.scene).second) continue;
        const std::string_view scene = entry.scene;
        engine.scenes().Register(
            std::string(scene), Themed(
                                    [catalog, scene](engine::Engine& e) {
                                        // The builder is looked up at each load, so a change of
                                        // selected mode takes effect without registering again.
                                        if (const auto* build = ModeSceneBuilder(*catalog, scene)) {
                                            (*build)(e);
                                        }
                                    },
                                    true));
    }
}

void RegisterScenes(engine::Engine& engine, const engine::DataFolder& folder) {
    engine.scenes().Register("Demo", Themed(BuildDemoScene, false));
    engine.scenes().Register("Start", Themed(BuildStartScene, false));
    engine.scenes().Register("End", Themed(BuildEndScene, false));
    engine.scenes().Register("Setting", Themed(BuildSettingScene, false));
    auto catalog = std::make_shared<play_screen::ModeCatalog>();
    modes::RegisterModes(*catalog);
    RegisterModeScenes(engine, std::move(catalog));
}

std::string FirstScene(const engine::Engine& engine) {
    return engine.scenes().IsRegistered("Start") ? "Start" : "Demo";
}

}  // namespace scenes
