#pragma once
// The start of a fresh game on a play screen: the stored values a fresh game
// starts from and the score shown as 0.
#include "core/global_manager.hpp"
#include "play_screen/play_scene_refs.hpp"

namespace play_screen {

// Score 0, two scissors and two refreshes, Crazy Time reset for `mode`.
void ShowFreshGameValues(const PlaySceneRefs& scene, GlobalManager::Mode mode);

}  // namespace play_screen
