#pragma once
// Make Ten's entry into the game: the shared scene "OtherMode" and Make
// Ten's board on it, for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

namespace make_ten {

// Adds the builder of the scene "OtherMode" (it plays whichever of its modes
// is selected, with the boards the catalog holds) and Make Ten's board.
void RegisterMode(play_screen::ModeCatalog& catalog);

}  // namespace make_ten
