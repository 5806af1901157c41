#pragma once
// The back key and what the frame puts over every screen: it meets those
// first, and a screen acts on the key only when none of them took it.

namespace engine {
class Engine;
}

namespace VelkoLib {

// Call when the back key went down. An ad on screen keeps the key (the ad
// decides when it ends), the welcome-back panel takes it as its continue
// button, and a games-service overlay (leaderboards) closes on it. True when
// one of them took the key; the screen beneath then leaves it alone.
bool FrameTakesBackKey(engine::Engine& e);

}  // namespace VelkoLib
