#pragma once
#include "app/options.hpp"

namespace app {

// Exit status when another game already runs on the data folder.
inline constexpr int kExitAlreadyRunning = 3;

// Sets everything up and runs the game in a window or headless; returns the
// exit status.
int RunProgram(const Options& options);

}  // namespace app
