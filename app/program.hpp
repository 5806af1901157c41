#pragma once
#include "app/options.hpp"

namespace app {

// Sets everything up and runs the game in a window or headless; returns the
// exit status.
int RunProgram(const Options& options);

}  // namespace app
