/*
 * Takes a start menu press through to the mode's scene and supplies the availability, default mode
 * and label helpers around it. EnterMode checks the mode before it changes any stored value, then
 * counts the play, stores the choice and requests the scene, in that order.
 */
#include "menus/mode_entry.hpp"

#include <spdlog/spdlog.h>

#include <string>

#include "core/mode_table.hpp"
#include "menus/play_counts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/btn_music_manager.hpp"
#include "velkolib/config/configuration.hpp"

namespace menus {

bool IsModePlayable(const engine::Engine& engine, GlobalManager::Mode mode) {
    const mode_table::ModeEntry* entry = mode_table::FindMode(mode);
    return entry && engine.scenes().IsRegistered(std::string(entry->scene));
}

bool EnterMode(engine::Engine& engine, GlobalManager::Mode mode, bool storeChoice) {
    BtnMusicManager::PlayBtn();
    GlobalManager::interTiming = "MainStart";
    const mode_table::ModeEntry* entry = mode_table::FindMode(mode);
    if (!entry) return false;
    if (!IsModePlayable(engine, mode)) {
        spdlog::info("mode {} is not available yet", GlobalManager::ModeName(mode));
        return false;
    }
    auto& prefs = engine.prefs();
    // The count and the new game's first save are stored together: the
    // play screen commits this once its board is dealt or restored.
    const bool opened = !prefs.InMove();
    // Opened only when no move is in progress, so a group begun by someone else is neither
    // restarted here nor committed below.
    if (opened) prefs.BeginMove();
    GetPlayCount(prefs, entry->keys.Init, GlobalManager::Count, entry->keys.Count);
    GlobalManager::ModeEntryTrack(entry->keys.Index);
    if (storeChoice) {
        GlobalManager::Instance().SelectMode = mode;
        prefs.SetInt(GlobalManager::mode, static_cast<int>(mode));
    }
    const bool loading = engine.scenes().LoadScene(std::string(entry->scene));
    // Without a scene load no play screen will commit, so the group opened here is closed at once.
    if (!loading && opened) prefs.CommitMove();
    return loading;
}

GlobalManager::Mode ServerDefaultMode() {
    // The configured value must both convert to a mode and have a table entry; otherwise the
    // built-in default is used.
    if (auto mode = GlobalManager::ModeFromValue(VelkoLib::Configuration::DefaultMode);
        mode && mode_table::FindMode(*mode)) {
        return *mode;
    }
    spdlog::warn("default mode {} is not a mode; using {}", VelkoLib::Configuration::DefaultMode,
                 mode_table::FindMode(mode_table::kDefaultMode)->englishName);
    return mode_table::kDefaultMode;
}

std::string BestLabel(int language, int best) {
    return (language == 1 ? "最佳 " : "Best ") + std::to_string(best);
}

}  // namespace menus
