#pragma once
// Registers every scene of the game with the engine.
#include <string>

namespace engine {
class Engine;
class DataFolder;
}  // namespace engine

namespace scenes {

void RegisterScenes(engine::Engine& engine, const engine::DataFolder& folder);
// The scene the program opens on.
std::string FirstScene(const engine::Engine& engine);

}  // namespace scenes
