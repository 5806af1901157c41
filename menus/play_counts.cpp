/*
 * Keeps the stored tallies of games, raising a mode's own count and the overall one together as
 * two separate writes. GetPlayCount takes a nonzero saved board as a game already counted.
 */
#include "menus/play_counts.hpp"

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/stored_count.hpp"
#include "platform/store/settings_store.hpp"

namespace menus {

namespace {

void Increment(engine::SettingsStore& prefs, std::string_view key) {
    IncrementStoredCount(prefs, key);
}

}  // namespace

bool GetPlayCount(engine::SettingsStore& prefs, std::string_view modeKey, std::string_view countKey,
                  std::string_view modeCountKey) {
    if (prefs.GetInt(modeKey) != 0) return false;
    Increment(prefs, modeCountKey);
    Increment(prefs, countKey);
    return true;
}

void AddCount(engine::SettingsStore& prefs, std::string_view modeCountKey) {
    Increment(prefs, modeCountKey);
    Increment(prefs, GlobalManager::Count);
}

bool IsFirstPlay(const engine::SettingsStore& prefs) {
    // A single positive value ends the search; stored zeros still read as never played.
    for (const mode_table::ModeEntry& m : mode_table::kModes) {
        if (prefs.GetInt(m.keys.Best) > 0 || prefs.GetInt(m.keys.Count) > 0) return false;
    }
    return true;
}

int ReadOrStoreZero(engine::SettingsStore& prefs, std::string_view key) {
    // HasKey tells an absent key from a stored 0, so a key already present is not written again.
    if (!prefs.HasKey(key)) {
        prefs.SetInt(key, 0);
        return 0;
    }
    return prefs.GetInt(key);
}

}  // namespace menus
