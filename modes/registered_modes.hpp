#pragma once
// Every mode folder with a <mode>_mode.hpp registers its scene here; the
// build writes the list (see the root CMakeLists.txt), so adding a mode
// needs no edit outside its folder.
namespace play_screen {
class ModeCatalog;
}

namespace modes {

// Calls <mode>::RegisterMode(catalog) of every mode that has a scene.
void RegisterModes(play_screen::ModeCatalog& catalog);

}  // namespace modes
