/*
 * Links the Add Three mode to its scene builder through the catalog.
 */
#include "modes/add_three/add_three_mode.hpp"

#include "modes/add_three/add_three_scene.hpp"
#include "play_screen/mode_catalog.hpp"

namespace add_three {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.Add(GlobalManager::Mode::AddThree, BuildModel3Scene);
}

}  // namespace add_three
