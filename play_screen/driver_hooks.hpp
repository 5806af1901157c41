#pragma once
// What the headless driver reads of the game: the mode by name, the board's
// cells, whether the play screen takes input, and the game's dump fields.
#include <string>
#include <vector>

#include "platform/headless/driver.hpp"

namespace engine {
class Engine;
}

namespace play_screen {

// What a mode with a waiting piece (Merge Seven) tells and lets the driver
// do. The mode registers itself while its scene lives (SetDriverPieceMode,
// then nullptr when it goes).
class DriverPieceMode {
  public:
    virtual ~DriverPieceMode() = default;
    // The waiting piece's numbers as its text shows them, child 0 first.
    virtual std::vector<int> Offer() const = 0;
    // Carries the waiting piece so that its first tile lands on [i, j].
    virtual bool Place(int i, int j, std::string& error) = 0;
    // Taps the waiting pair to turn it.
    virtual bool Turn(std::string& error) = 0;
};
void SetDriverPieceMode(DriverPieceMode* mode);
DriverPieceMode* driverPieceMode();

// Hooks for modes, boards, the waiting piece and the dump; the caller adds
// screenshots.
engine::DriverHooks MakeDriverHooks(engine::Engine& engine);

}  // namespace play_screen
