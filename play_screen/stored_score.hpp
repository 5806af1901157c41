#pragma once
// Scores as the play screen stores and reports them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/stored_count.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/config/configuration.hpp"

namespace play_screen {

// A stored score plus points, kept within the stored 32-bit range.
using ::AddClamped;

// Reports a new best to the mode's leaderboard (none for an empty id).
inline void ReportBest(std::int64_t score, const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    VelkoLib::Leaderboard::ReportScore(score, leaderboardId);
}

// The mode's leaderboard (its slot of the configuration); "" for no mode.
inline std::string LeaderboardIdOf(GlobalManager::Mode mode) {
    const auto* entry = mode_table::FindMode(mode);
    return entry ? VelkoLib::Configuration::LEADERBOARD_ID[entry->slot] : std::string();
}

}  // namespace play_screen
