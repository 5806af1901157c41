#pragma once
// Plus One's entry into the game: its scene for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

namespace plus_one {

// Adds the builder of the scene "Model1" for Plus One.
void RegisterMode(play_screen::ModeCatalog& catalog);

}  // namespace plus_one
