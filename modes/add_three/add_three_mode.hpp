#pragma once
// Add Three's entry into the game: its scene for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

namespace add_three {

// Adds the builder of the scene "Model3" for Add Three.
void RegisterMode(play_screen::ModeCatalog& catalog);

}  // namespace add_three
