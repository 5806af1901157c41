#pragma once
// 2N's entry into the game: its board on the shared scene "OtherMode"
// (built by Make Ten), for the mode catalog.
namespace play_screen {
class ModeCatalog;
}

class InitManager;

namespace two_n {

// Adds 2N's board to the catalog; the shared scene makes it when 2N is selected.
void RegisterMode(play_screen::ModeCatalog& catalog);

// 2N's board: "ModeTwoN" with its builder, the controller on the play ground.
void AddTwoNBoard(InitManager& start);

}  // namespace two_n
