#include "app/library_links.hpp"

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace app {

void LinkLibraryToGame(engine::Engine& engine) {
    using GM = GlobalManager;
    // The play mode of the running scene, if any; looked up at each call so
    // that no link outlives its scene.
    VelkoLib::ApplicationMonitor::SetGameLink({
        .IsSccioring = [] { return GM::Instance().IsSccioring(); },
        .IsGameOver = [] { return GM::Instance().IsGameOver(); },
        .StopComboParticle = [] { GM::Instance().StopComboParticle(); },
        .IsMergeSeven =
            [] {
                const mode_table::ModeEntry* entry = mode_table::Selected();
                return entry && entry->waitingPiece;
            },
        .Mode7HideNewChess =
            [] {
                if (PlayMode* mode = ActivePlayMode()) mode->SetExtrasShown(false);
            },
        .Mode7ShowNewChess =
            [] {
                if (PlayMode* mode = ActivePlayMode()) mode->SetExtrasShown(true);
            },
    });
}

void UnlinkLibraryFromGame() { VelkoLib::ApplicationMonitor::SetGameLink({}); }

}  // namespace app
