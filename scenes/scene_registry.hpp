#pragma once
// Registers every scene of the game with the engine.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class DataFolder;
}  // namespace engine

namespace play_screen {
class ModeCatalog;
using SceneBuilder = std::function<void(engine::Engine&)>;
}  // namespace play_screen

namespace scenes {

// The menus, the settings and one scene per mode scene of the mode table
// that a registered mode plays.
void RegisterScenes(engine::Engine& engine, const engine::DataFolder& folder);
// Registers the mode scenes of catalog's modes.
void RegisterModeScenes(engine::Engine& engine,
                        std::shared_ptr<const play_screen::ModeCatalog> catalog);
// The builder that plays scene: the selected mode's when it plays there,
// else the first mode in table order that plays there; nullptr for none.
const play_screen::SceneBuilder* ModeSceneBuilder(const play_screen::ModeCatalog& catalog,
                                                  std::string_view scene);
// The scene the program opens on.
std::string FirstScene(const engine::Engine& engine);

}  // namespace scenes
