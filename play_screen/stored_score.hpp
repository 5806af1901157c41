#pragma once
// Scores as the play screen stores and reports them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "velkolib/cloud/leaderboard.hpp"

namespace play_screen {

// A stored score plus points, kept within the stored 32-bit range.
inline std::int32_t AddClamped(std::int32_t value, std::int64_t add) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Reports a new best to the mode's leaderboard (none for an empty id).
inline void ReportBest(std::int64_t score, const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    VelkoLib::Leaderboard::ReportScore(score, leaderboardId);
}

}  // namespace play_screen
