/*
 * Writes a mode's starting score and tool counts straight to the settings store, then has
 * GlobalManager reset its Crazy Time values.
 */
#include "core/fresh_game.hpp"

#include "core/mode_table.hpp"
#include "core/stored_settings.hpp"
#include "platform/store/settings_store.hpp"

void WriteFreshGameValues(const mode_table::ModeEntry& entry) {
    engine::SettingsStore& prefs = StoredSettings();
    prefs.SetInt(entry.keys.Score, 0);
    prefs.SetInt(entry.keys.Sccior, 2);
    prefs.SetInt(entry.keys.Freash, 2);
    GlobalManager::Instance().CrazyTimeReset(entry.mode);
}
