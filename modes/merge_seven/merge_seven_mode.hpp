#pragma once
// Merge Seven's entry into the game: its scene for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

namespace merge_seven {

// Adds the builder of the scene "Model7" for Merge Seven.
void RegisterMode(play_screen::ModeCatalog& catalog);

}  // namespace merge_seven
