#pragma once
// Scores as the play screen stores and reports them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/stored_count.hpp"
#include "velkolib/cloud/leaderboard.hpp"

namespace play_screen {

// A stored score plus points, kept within the stored 32-bit range.
using ::AddClamped;

// Reports a new best to the mode's leaderboard (none for an empty id).
inline void ReportBest(std::int64_t score, const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    VelkoLib::Leaderboard::ReportScore(score, leaderboardId);
}

}  // namespace play_screen
