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

// Forgets the library's class-wide state (tests start afresh with a new engine).
void ResetVelkoLibAdsState();

}  // namespace VelkoLib
