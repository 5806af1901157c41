#include "modes/make_ten/make_ten_mode.hpp"

#include "modes/make_ten/other_mode_scene.hpp"
#include "play_screen/mode_catalog.hpp"

namespace make_ten {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.AddBoard(GlobalManager::Mode::MakeTen, AddTenBoard);
    // The boards are read when the scene is built: modes registered later
    // (2N) are on it too. The catalog outlives the scenes it registered.
    const play_screen::ModeCatalog* boards = &catalog;
    catalog.Add(GlobalManager::Mode::MakeTen,
                [boards](engine::Engine& e) { BuildOtherModeScene(e, boards->Boards()); });
}

}  // namespace make_ten
