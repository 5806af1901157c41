#pragma once
// Entering a mode from the start menu: the same steps for the carousel's play
// button and for the grid's mode buttons.
#include "core/global_manager.hpp"

namespace engine {
class Engine;
}

namespace menus {

// True when the mode's scene exists in this build (else it shows as coming soon).
bool IsModePlayable(const engine::Engine& engine, GlobalManager::Mode mode);

// Button sound, timing tag "MainStart", the play count (not for a resumed
// game), the entry analytics, then the mode's scene. With storeChoice the
// mode also becomes the chosen mode, stored under "Mode". A value outside the
// modes only plays the sound and sets the tag; a mode without a scene stops
// there too (logged). True when the scene load was requested.
bool EnterMode(engine::Engine& engine, GlobalManager::Mode mode, bool storeChoice);

// The mode the server (or the built-in setting) preselects for a first play.
GlobalManager::Mode ServerDefaultMode();

// "Best 120" / "最佳 120".
std::string BestLabel(int language, int best);

}  // namespace menus
