/*
 * Connects this mode to the play screen by registering BuildModel7Scene under
 * GlobalManager::Mode::MergeSeven in the given catalog.
 */
#include "modes/merge_seven/merge_seven_mode.hpp"

#include "modes/merge_seven/merge_seven_scene.hpp"
#include "play_screen/mode_catalog.hpp"

namespace merge_seven {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.Add(GlobalManager::Mode::MergeSeven, BuildModel7Scene);
}

}  // namespace merge_seven
