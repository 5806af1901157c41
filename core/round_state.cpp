/*
 * Copies a round's end and revive flags between the settings store and a plain value. Changes to a
 * loaded value reach the store only through Store.
 */
#include "core/round_state.hpp"

#include "core/global_manager.hpp"
#include "platform/store/settings_store.hpp"

RoundState RoundState::Load(const engine::SettingsStore& prefs) {
    RoundState s;
    s.End = prefs.GetInt(GlobalManager::End);
    s.RealEnd = prefs.GetInt(GlobalManager::RealEnd);
    s.StayRevive = prefs.GetInt(GlobalManager::StayRevival);
    s.WatchVideoToRevival = prefs.GetInt(GlobalManager::WatchVideoToRevival);
    return s;
}

// A mask of kEnd | kStayRevive (5) writes those two keys and leaves the others as stored.
void RoundState::Store(engine::SettingsStore& prefs, unsigned fields) const {
    if (fields & kWatchVideoToRevival)
        prefs.SetInt(GlobalManager::WatchVideoToRevival, WatchVideoToRevival);
    if (fields & kStayRevive) prefs.SetInt(GlobalManager::StayRevival, StayRevive);
    if (fields & kEnd) prefs.SetInt(GlobalManager::End, End);
    if (fields & kRealEnd) prefs.SetInt(GlobalManager::RealEnd, RealEnd);
}
