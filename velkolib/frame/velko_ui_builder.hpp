#pragma once
// Builds the library's persistent tree "VelkoDontDestroy"/"VelkoUI": the ad
// clock, rewarded videos, app frame, network set-ups, the ad-break overlay,
// the diagnostics text, the welcome-back panel and the sandbox ad cards.
// Idempotent: a second call finds the tree and does nothing.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace VelkoLib {

// Builds (or finds) the tree and returns "VelkoUI".
engine::GameObject& BuildVelkoUI(engine::Engine& engine);

// Window mode: a shown ad waits for the player's close button instead of
// closing itself at its end (headless runs and tests keep the default).
void SetAdsCloseByPlayer(engine::Engine& engine, bool byPlayer);

// Forgets the library's class-wide state (tests start afresh with a new engine).
void ResetVelkoLibAdsState();

}  // namespace VelkoLib
