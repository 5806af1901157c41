/*
 * Looks up modes in the mode table, sends analytics events and answers questions about the running
 * game. The instance lives in the GameSingletons registry, while interTiming is a static with a
 * reset registered at start-up. Questions about the board go to the play mode registered through
 * SetActiveMode, and without one they answer false.
 */
#include "core/global_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/game_singletons.hpp"
#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "core/stored_count.hpp"
#include "core/stored_settings.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/frame/common.hpp"

const GlobalManager::ModeKeys* GlobalManager::KeysOf(Mode m) {
    const mode_table::ModeEntry* entry = mode_table::FindMode(m);
    return entry ? &entry->keys : nullptr;
}

std::string_view GlobalManager::ModeName(Mode m) {
    if (const ModeKeys* keys = KeysOf(m)) return keys->Name;
    return "None";
}

std::optional<GlobalManager::Mode> GlobalManager::ModeFromName(std::string_view name) {
    for (const mode_table::ModeEntry& entry : mode_table::kModes) {
        if (name == entry.keys.Name) return entry.mode;
    }
    // None is matched by hand because the table holds playable modes.
    if (name == "None") return Mode::None;
    return std::nullopt;
}

std::optional<GlobalManager::Mode> GlobalManager::ModeFromValue(int value) {
    // Checked before the cast, so 7 gives None while 0 and 8 give nullopt.
    if (value < 1 || value > 7) return std::nullopt;
    return static_cast<Mode>(value);
}

namespace {
// The timing point to report belongs to the run like the instance.
const bool kInterTimingResets =
    (GameSingletons::OnReset([] { GlobalManager::interTiming.clear(); }), true);
}  // namespace

GlobalManager& GlobalManager::Instance() {
    // The constructor is private, so make_unique could not call it; the lambda can.
    return GameSingletons::Get<GlobalManager>(
        [] { return std::unique_ptr<GlobalManager>(new GlobalManager()); });
}

// References taken earlier from Instance() dangle after this call.
void GlobalManager::ResetInstance() { GameSingletons::Reset(); }

bool GlobalManager::IsTotorialDone() const {
    const ModeKeys* keys = KeysOf(SelectMode);
    if (!keys) return false;
    return StoredSettings().GetInt(keys->First) == 1;
}

void GlobalManager::ModeEntryTrack(const std::string& modeIndex) {
    VelkoLib::TrackEvent::Track("EntryMode", "ModeIndex", modeIndex);
    // One string serves as both the stored counter's key and the event name; index "01" gives
    // "EntryTimes_Mode01".
    const std::string key = std::string(EntryTimesPrefix) + modeIndex;
    engine::SettingsStore& prefs = StoredSettings();
    const int count = IncrementStoredCount(prefs, key);
    VelkoLib::TrackEvent::Track(key, "Times", std::to_string(count));
}

void GlobalManager::TrackVideoReward(const std::string& content) {
    VelkoLib::TrackEvent::Track("WatchRewardVideo", "Type", content);
}

void GlobalManager::TrackUseProp(const std::string& content) {
    VelkoLib::TrackEvent::Track("UseProp", "Type", content);
}

// Needs a call for each whole second, since the marks are matched exactly and a skipped one is not
// made up for. At 120 only PlayTime is sent, at 300 both Timer and PlayTime, at 900 only Timer.
void GlobalManager::StatTimerReport(Mode mode, int seconds, bool isOver) {
    const std::string name(ModeName(mode));
    const int minutes = seconds / 60;  // rounds towards zero
    const std::string minutesText = std::to_string(minutes);
    // A finished game sends its whole minutes, so 119 seconds reports 1, and returns before the
    // marks are tested.
    if (isOver) {
        VelkoLib::TrackEvent::Track("Over_" + name, "Times", minutesText);
        spdlog::info("--report game over");
        return;
    }
    if (seconds == 1) {
        VelkoLib::TrackEvent::Track("Timer_" + name, "Times", "1");
        VelkoLib::TrackEvent::AFTrack("PlayTime_" + name + "_1");
        spdlog::info("--report 1s");
    } else if (minutes % 5 == 0 && seconds % 60 == 0) {
        VelkoLib::TrackEvent::Track("Timer_" + name, "Times", minutesText);
        spdlog::info("--report {}", minutes);
    }
    // Tested apart from the chain above, because minutes such as 5 and 10 belong to both sets of
    // marks.
    if (seconds % 60 == 0 &&
        (minutes == 2 || minutes == 5 || minutes == 10 || minutes == 20 || minutes == 30)) {
        VelkoLib::TrackEvent::AFTrack("PlayTime_" + name + "_" + minutesText);
    }
}

bool GlobalManager::IsContinueBreak() {
    engine::GameObject* panel =
        VelkoLib::Common::instance().FindObject("VelkoUI", "Continue_panel");
    // A panel that exists but is hidden does not count.
    return panel != nullptr && panel->activeInHierarchy();
}

void GlobalManager::StopComboParticle() {
    if (SelectMode == Mode::None) return;
    if (activeMode_) activeMode_->StopComboParticle();
}

bool GlobalManager::IsGameOver() const {
    const mode_table::ModeEntry* entry = mode_table::FindMode(SelectMode);
    if (!entry) return false;
    // These modes never ask the play mode: the flag counts only while CanPressUI is false, so
    // setting it alone does not end the game.
    if (entry->gameOverByFlag) return gameOver4CrazyTime && !CanPressUI;
    return activeMode_ != nullptr && activeMode_->IsGameOver();
}

bool GlobalManager::IsSccioring() const {
    if (SelectMode == Mode::None) return false;
    return activeMode_ != nullptr && activeMode_->IsSccioring();
}

PlayMode* GlobalManager::activeMode() { return activeMode_; }

// The pointer is not owned; it must be replaced or set to null before that play mode is destroyed.
void GlobalManager::SetActiveMode(PlayMode* mode) { activeMode_ = mode; }
