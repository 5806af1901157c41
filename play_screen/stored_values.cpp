/*
 * Fills the score texts from the stored settings, or writes a fresh game's values and shows 0. A
 * false result from ShowStoredScores means that no game goes on or the mode has no keys.
 */
#include "play_screen/stored_values.hpp"

#include <string>

#include "core/fresh_game.hpp"
#include "core/mode_table.hpp"
#include "core/stored_settings.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"

namespace play_screen {

bool ShowStoredScores(const PlaySceneRefs& scene, GlobalManager::Mode mode) {
    const GlobalManager::ModeKeys* keys = GlobalManager::KeysOf(mode);
    if (!keys) return false;
    engine::SettingsStore& prefs = StoredSettings();
    // Shown before the Init check, because the best score stays valid when no game goes on.
    if (scene.BestScoreTxt) scene.BestScoreTxt->text = std::to_string(prefs.GetInt(keys->Best));
    if (prefs.GetInt(keys->Init) != 1) return false;
    if (scene.ScoreTxt) scene.ScoreTxt->text = std::to_string(prefs.GetInt(keys->Score));
    return true;
}

void ShowFreshGameValues(const PlaySceneRefs& scene, GlobalManager::Mode mode) {
    if (const mode_table::ModeEntry* entry = mode_table::FindMode(mode)) {
        WriteFreshGameValues(*entry);
    }
    // Set even when the mode has no table entry and nothing was written.
    if (scene.ScoreTxt) scene.ScoreTxt->text = "0";
}

}  // namespace play_screen
