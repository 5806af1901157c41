#pragma once
// Counting games on the stored settings: a fresh game entered from the menu
// or the end screen adds one to its mode and to the overall count; a resumed
// game is not counted again.
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace menus {

// GetPlayCount: counts the game unless the saved-board key shows a game in
// progress. True when it counted.
bool GetPlayCount(engine::SettingsStore& prefs, std::string_view modeKey, std::string_view countKey,
                  std::string_view modeCountKey);

// AddCount: one more game of the mode and overall, unconditionally.
void AddCount(engine::SettingsStore& prefs, std::string_view modeCountKey);

// IsFirstPlay: no mode has a best score or a play count above zero.
bool IsFirstPlay(const engine::SettingsStore& prefs);

// The stored integer under key; an absent key is stored as 0 first.
int ReadOrStoreZero(engine::SettingsStore& prefs, std::string_view key);

}  // namespace menus
