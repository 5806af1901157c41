#include "app/program.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>

#include "app/game_hooks.hpp"
#include "app/game_session.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/driver.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace app {

int RunProgram(const Options& options) {
    // Standard output carries the driver's answers; logs go to standard error.
    auto logger = spdlog::get("numbloom");
    if (!logger) logger = spdlog::stderr_color_mt("numbloom");
    spdlog::set_default_logger(logger);
    spdlog::set_level(options.verbose ? spdlog::level::debug : spdlog::level::info);

    GameSession session({.dataDir = options.dataDir.empty()
                                        ? std::nullopt
                                        : std::optional<std::filesystem::path>(options.dataDir),
                         .seed = options.seed,
                         .lang = options.lang,
                         .settings = options.settings,
                         .headless = options.headless,
                         .recordFrames = options.recordFrames});
    engine::Engine& engine = session.engine();

    if (!options.headless) {
        desktop::WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.sizeGiven = options.sizeGiven;
        window.renderer = options.renderer;
        // In the window an ad waits for the player's close button; headless it closes by itself.
        VelkoLib::SetAdsCloseByPlayer(engine, true);
        return desktop::RunWindow(engine, window);
    }

    engine::Driver driver(engine, MakeGameHooks(engine), std::cout, std::cerr);
    // A script begins on a started scene, so that its first commands (a
    // `mode`, say) are not undone by the scene's start-up.
    session.StartFirstScene(driver);
    int status = 0;
    if (!options.script.empty()) {
        if (options.script == "-") {
            status = driver.Run(std::cin);
        } else {
            status = driver.RunFile(options.script);
        }
    }
    if (status == 0 && !options.screenshot.empty()) {
        std::string error;
        if (!desktop::WriteScreenshot(engine, options.screenshot, error)) {
            std::cerr << "screenshot failed: " << error << '\n';
            return 1;
        }
    }
    return status;
}

}  // namespace app
