#pragma once
// `numbloom sim`: a bot plays complete games of one mode (or of every mode)
// headless, through the real scenes, controllers and input, in simulated
// time as fast as the machine allows, and the spread of the results is
// printed per mode.
#include <ostream>

#include "app/options.hpp"

namespace app {

// Runs the simulation that options.sim asks for; the report goes to out,
// logs, errors and the progress bar (when progressShown) to err. Returns the
// exit status: 0 done, 2 for a bad argument, kExitAlreadyRunning when a game
// runs on the data folder.
int RunSim(const Options& options, std::ostream& out, std::ostream& err, bool progressShown);

}  // namespace app
