#pragma once
// The app's long-lived sound players (background music and button click).
// Every menu scene holds them, so whichever scene opens first creates them;
// the copies of later scenes remove themselves.
namespace engine {
class Engine;
}

namespace menus {

inline constexpr const char* kClickClip = "Audio/click";

void AddSoundPlayers(engine::Engine& engine);

}  // namespace menus
