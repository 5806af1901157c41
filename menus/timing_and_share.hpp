#pragma once
// The menu scenes' play-time counter (kept across scenes; its checks are
// bound to no control) and the menu key's share.
namespace engine {
class Engine;
}

namespace menus {

// The play-time counter; the first scene's copy lives on, later ones go.
void AddPlayTimeCounter(engine::Engine& engine);
// The menu key shares the game's pitch and store address.
void AddShareKey(engine::Engine& engine);

}  // namespace menus
