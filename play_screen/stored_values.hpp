#pragma once
// A mode's stored game values on its play screen: the scores of the game
// that goes on, or the values a fresh game starts from.
#include "core/global_manager.hpp"
#include "play_screen/play_scene_refs.hpp"

namespace play_screen {

// Shows the mode's stored best and, while a game of it goes on (its Init
// key is 1), its stored score; true then.
bool ShowStoredScores(const PlaySceneRefs& scene, GlobalManager::Mode mode);

// Score 0, two scissors and two refreshes, Crazy Time reset for `mode`, and
// the score shown as 0.
void ShowFreshGameValues(const PlaySceneRefs& scene, GlobalManager::Mode mode);

}  // namespace play_screen
