/*
 * Sets up one run of the game in the constructor, from the data folder and settings store through
 * pictures and scenes to the library's tree, and ends by asking for the first scene. Much of the
 * wiring goes into static or shared hooks, which the destructor empties again. Afterwards the
 * caller runs frames, through StartFirstScene or its own loop, to bring the scene to life.
 */
#include "app/game_session.hpp"

#include <spdlog/spdlog.h>

#include <memory>

#include "app/library_links.hpp"
#include "core/tool_utility.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/picture_decoder.hpp"
#include "platform/device/device_bridge.hpp"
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

GameSession::GameSession(const SessionOptions& options)
    : folder_(options.dataDir), engine_(engine::EngineOptions{options.seed}) {
    auto prefs = std::make_unique<engine::SettingsStore>();
    // A store that cannot be written tells the player once that progress is not kept.
    prefs->SetWriteRefusedNotice([](const std::string&) {
        engine::ShowToast(VelkoLib::Common::instance().isChineseLanguge() == 1
                              ? "无法在此设备上保存进度。"
                              : "Progress cannot be saved here.",
                          4.0f);
    });
    // Set before the folder is passed on, so that the store and the engine get it with the flush
    // choice already made.
    folder_.SetFlushed(options.flushWrites);
    prefs->Open(folder_);
    // The engine owns the store from here on; prefs must not be used again, and later code goes
    // through engine_.prefs().
    engine_.SetPrefs(std::move(prefs));
    engine_.SetDataFolder(folder_);
    VelkoLib::Common::instance().SetLanguageOverride(options.lang);
    // A missing or broken settings file leaves the built-in values (logged).
    VelkoLib::Configuration::LoadSettings(options.settings);
    VelkoLib::Configuration::SetButtonClickSound([] { BtnMusicManager::PlayBtn(); });
    // This writer and the frame writer below hold the address of this session. Sessions must not
    // overlap: a second one would replace both, and whichever ended first would clear them for the
    // other.
    ToolUtility::SetScreenshotWriter([this](const std::filesystem::path& file) {
        std::string error;
        const bool written = desktop::WriteScreenshot(engine_, file.string(), error);
        if (!written) spdlog::warn("screenshot not written: {}", error);
        return written;
    });
    VelkoLib::ScreenshotMovie::SetFrameWriter(
        [this](const std::filesystem::path& file, int sizeMultiplier) {
            std::string error;
            const bool written =
                desktop::WriteScreenshot(engine_, file.string(), error, sizeMultiplier);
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

    // The option is read at each call of the callback rather than captured once, so it needs the
    // store set above.
    desktop::RegisterGeneratedAssets(engine_.resources(), [this] {
        return presentation::ReadDisplayOptions(engine_.prefs()).colourBlindTiles;
    });
    engine::PictureDecoding::Set(desktop::DecodePicture);
    scenes::RegisterScenes(engine_, folder_);
    // The library's persistent tree (ads, ad clock, app frame) outlives every scene.
    engine::GameObject& velkoUI = VelkoLib::BuildVelkoUI(engine_);
    if (options.recordFrames)
        engine_.CreateObject("ScreenshotMovie", &velkoUI).AddComponent<VelkoLib::ScreenshotMovie>();
    LinkLibraryToGame(engine_);
    engine_.scenes().LoadScene(scenes::FirstScene(engine_));
}

void GameSession::StartFirstScene(engine::Driver& driver) {
    driver.Frames(1);
    // At most ten further frames, so a start-up that stays pending cannot hang the run. If the
    // starts are done after the second frame, the loop runs once; after eleven frames it returns
    // without an error even if some are pending.
    for (int i = 0; i < 10 && engine_.startsPending(); ++i) driver.Frames(1);
}

GameSession::~GameSession() {
    // The body runs before the members are destroyed, engine_ first and then folder_, so the hooks
    // are emptied while what they point at still exists.
    UnlinkLibraryFromGame();
    ToolUtility::SetScreenshotWriter({});
    VelkoLib::ScreenshotMovie::SetFrameWriter({});
    VelkoLib::Configuration::SetButtonClickSound({});
    engine::DeviceBridge::Get().SetUrlOpener({});
    engine::PictureDecoding::Set({});
}

}  // namespace app
