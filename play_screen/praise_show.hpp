#pragma once
// A move's praise on the play screen: its sound, and the banner with its
// picture, its animation started anew.
#include "core/praise_table.hpp"
#include "play_screen/play_scene_refs.hpp"

namespace play_screen {

// Nothing for Praise::None.
void ShowPraise(const PlaySceneRefs& scene, praise_table::Praise praise);

}  // namespace play_screen
