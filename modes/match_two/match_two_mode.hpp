#pragma once
// Match Two's entry into the game: its scene for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

namespace match_two {

// Adds the builder of the scene "Model2" for Match Two.
void RegisterMode(play_screen::ModeCatalog& catalog);

}  // namespace match_two
