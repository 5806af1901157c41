#include "app/library_links.hpp"

#include "core/global_manager.hpp"
#include "menus/main_menu.hpp"
#include "platform/engine/engine.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "velkolib/config/kesto_config_request.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace app {

void LinkLibraryToGame(engine::Engine& engine) {
    using GM = GlobalManager;
    // The play screen of the running scene, if any; looked up at each call so
    // that no link outlives its scene.
    auto playScreen = [&engine] { return engine.FindObjectOfType<CommonUIManager>(); };
    VelkoLib::ApplicationMonitor::SetGameLink({
        .IsSccioring = [] { return GM::Instance().IsSccioring(); },
        .IsGameOver = [] { return GM::Instance().IsGameOver(); },
        .StopComboParticle = [] { GM::Instance().StopComboParticle(); },
        .IsMergeSeven = [] { return GM::Instance().SelectMode == GM::Mode::MergeSeven; },
        .Mode7HideNewChess =
            [playScreen] {
                if (auto* ui = playScreen()) ui->Mode7HideNewChess();
            },
        .Mode7ShowNewChess =
            [playScreen] {
                if (auto* ui = playScreen()) ui->Mode7ShowNewChess();
            },
    });
    // A server default that arrives after the start menu is gone is only stored.
    VelkoLib::KestoConfigRequest::SetStartMenuLink({
        .IsFirstPlay = [] { return Main::IsFirstPlay(); },
        .InitModeByServerConfig =
            [] {
                if (Main::Instance) Main::Instance->InitModeByServerConfig();
            },
    });
}

void UnlinkLibraryFromGame() {
    VelkoLib::ApplicationMonitor::SetGameLink({});
    VelkoLib::KestoConfigRequest::SetStartMenuLink({});
}

}  // namespace app
