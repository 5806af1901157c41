/*
 * Enters Match Two's scene builder, BuildModel2Scene, in the catalog under the mode's enum value.
 */
#include "modes/match_two/match_two_mode.hpp"

#include "modes/match_two/match_two_scene.hpp"
#include "play_screen/mode_catalog.hpp"

namespace match_two {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.Add(GlobalManager::Mode::MatchTwo, BuildModel2Scene);
}

}  // namespace match_two
