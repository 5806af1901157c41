#include "app/program.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <iostream>

#include "app/game_hooks.hpp"
#include "app/game_session.hpp"
#include "platform/data_folder.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/letterbox.hpp"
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

    const std::optional<std::filesystem::path> dataDir =
        options.dataDir.empty() ? std::nullopt
                                : std::optional<std::filesystem::path>(options.dataDir);
    const engine::DataFolder folder(dataDir);
    // Two games on one folder would overwrite each other's progress.
    engine::DataFolderLock lock;
    if (lock.Acquire(folder) == engine::DataFolderLock::Result::HeldByAnother) {
        const std::string text = "Numbloom is already running with the data folder " +
                                 folder.Root().string() + "; close it first.";
        std::cerr << text << '\n';
        if (!options.headless) desktop::ShowErrorBox("Numbloom", text);
        return kExitAlreadyRunning;
    }
    if (options.headless) {
        // SIGTERM quits like closing the window: the move under way is finished first.
        std::signal(SIGTERM, [](int) { engine::Engine::NoteQuitSignal(); });
    }
    GameSession session({.dataDir = dataDir,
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

    if (options.sizeGiven) {
        // Headless, a window size gives the game picture that window would
        // show (letterboxed 9:16), so screenshots show that size's layout.
        const desktop::Viewport view = desktop::FitViewport(options.width, options.height);
        engine.SetScreenSize({static_cast<float>(view.w), static_cast<float>(view.h)});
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
    // Quitting (end of script, `quit`, SIGTERM) first ends a move under way.
    engine.FinishMove();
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
