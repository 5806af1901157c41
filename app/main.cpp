/*
 * Parses the command line, then runs either the simulator or the game, and returns its result as
 * exit status.
 */
#include <unistd.h>

#include <iostream>

#include "app/options.hpp"
#include "app/program.hpp"
#include "app/sim_runner.hpp"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    if (options.simulate) return app::RunSim(options, std::cout, std::cerr, isatty(STDERR_FILENO));
    return app::RunProgram(options);
}
