#include "app/program.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <iostream>

#include "app/game_hooks.hpp"
#include "app/library_links.hpp"
#include "core/tool_utility.hpp"
#include "platform/data_folder.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/picture_decoder.hpp"
#include "platform/device/device_bridge.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/headless/driver.hpp"
#include "platform/picture/downloaded_picture.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/display_options.hpp"
#include "scenes/scene_registry.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"
#include "velkolib/frame/screenshot_movie.hpp"
#include "velkolib/frame/velko_ui_builder.hpp"

namespace app {

int RunProgram(const Options& options) {
    // Standard output carries the driver's answers; logs go to standard error.
    auto logger = spdlog::get("numbloom");
    if (!logger) logger = spdlog::stderr_color_mt("numbloom");
    spdlog::set_default_logger(logger);
    spdlog::set_level(options.verbose ? spdlog::level::debug : spdlog::level::info);

    engine::DataFolder folder(options.dataDir.empty()
                                  ? std::nullopt
                                  : std::optional<std::filesystem::path>(options.dataDir));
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
    engine::Engine engine(engine::EngineOptions{options.seed});
    // The class-wide hooks set below reach into this engine; they are taken
    // out before it goes away, so a later run in the same process is safe.
    struct UnhookOnExit {
        ~UnhookOnExit() {
            UnlinkLibraryFromGame();
            ToolUtility::SetScreenshotWriter({});
            VelkoLib::ScreenshotMovie::SetFrameWriter({});
            VelkoLib::Configuration::SetButtonClickSound({});
            engine::DeviceBridge::Get().SetUrlOpener({});
            engine::PictureDecoding::Set({});
        }
    } unhook;
    auto prefs = std::make_unique<engine::SettingsStore>();
    // A store that cannot be written tells the player once that progress is not kept.
    prefs->SetWriteRefusedNotice([](const std::string&) {
        engine::ShowToast(VelkoLib::Common::instance().isChineseLanguge() == 1
                              ? "无法在此设备上保存进度。"
                              : "Progress cannot be saved here.",
                          4.0f);
    });
    prefs->Open(folder);
    engine.SetPrefs(std::move(prefs));
    engine.SetDataFolder(folder);
    VelkoLib::Common::instance().SetLanguageOverride(options.lang);
    // A missing or broken settings file leaves the built-in values (logged).
    VelkoLib::Configuration::LoadSettings(options.settings);
    VelkoLib::Configuration::SetButtonClickSound([] { BtnMusicManager::PlayBtn(); });
    ToolUtility::SetScreenshotWriter([&engine](const std::filesystem::path& file) {
        std::string error;
        const bool written = desktop::WriteScreenshot(engine, file.string(), error);
        if (!written) spdlog::warn("screenshot not written: {}", error);
        return written;
    });
    VelkoLib::ScreenshotMovie::SetFrameWriter(
        [&engine](const std::filesystem::path& file, int sizeMultiplier) {
            std::string error;
            const bool written =
                desktop::WriteScreenshot(engine, file.string(), error, sizeMultiplier);
            if (!written) spdlog::warn("frame not written: {}", error);
            return written;
        });
    if (options.headless) {
        // A scripted run never opens a browser, even on a machine with a display.
        engine::DeviceBridge::Get().SetUrlOpener([](const std::string&) {
            spdlog::info("headless: web address not opened");
            return false;
        });
    }

    desktop::RegisterGeneratedAssets(engine.resources(), [&engine] {
        return presentation::ReadDisplayOptions(engine.prefs()).colourBlindTiles;
    });
    engine::PictureDecoding::Set(desktop::DecodePicture);
    scenes::RegisterScenes(engine, folder);
    // The library's persistent tree (ads, ad clock, app frame) outlives every scene.
    engine::GameObject& velkoUI = VelkoLib::BuildVelkoUI(engine);
    if (options.recordFrames)
        engine.CreateObject("ScreenshotMovie", &velkoUI).AddComponent<VelkoLib::ScreenshotMovie>();
    LinkLibraryToGame(engine);
    engine.scenes().LoadScene(scenes::FirstScene(engine));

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
    // The first scene becomes active at the end of the first frame and starts
    // on the next; a script begins on a started scene, so that its first
    // commands (a `mode`, say) are not undone by the scene's start-up.
    driver.Frames(1);
    for (int i = 0; i < 10 && engine.startsPending(); ++i) driver.Frames(1);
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
