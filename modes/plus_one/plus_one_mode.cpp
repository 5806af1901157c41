/*
 * Connects the Plus One mode to its scene builder, handed over as a function to call.
 */
#include "modes/plus_one/plus_one_mode.hpp"

#include "modes/plus_one/plus_one_scene.hpp"
#include "play_screen/mode_catalog.hpp"

namespace plus_one {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.Add(GlobalManager::Mode::PlusOne, BuildModel1Scene);
}

}  // namespace plus_one
