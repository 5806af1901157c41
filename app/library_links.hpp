#pragma once
// Wiring of the shared library to the game: the library sits below the game
// and reaches the current game's state only through the links set here.
namespace engine {
class Engine;
}

namespace app {

// Lets the app frame ask whether a game is over or the scissors view is up,
// hide or show Merge Seven's waiting piece around its panels, and lets a
// server default mode reach the start menu while it is shown.
void LinkLibraryToGame(engine::Engine& engine);
// Takes the links out again (before the engine goes away).
void UnlinkLibraryFromGame();

}  // namespace app
