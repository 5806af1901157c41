#pragma once
// Stored counters and scores: 32-bit values that saturate instead of wrapping.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/store/settings_store.hpp"

// A stored value plus an amount, kept within the stored 32-bit range.
inline std::int32_t AddClamped(std::int32_t value, std::int64_t add) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Counts one more under KEY (an absent key counts as 0) and returns the new
// count, which stops at the largest stored value.
inline std::int32_t IncrementStoredCount(engine::SettingsStore& prefs, std::string_view key) {
    const std::int32_t count = prefs.HasKey(key) ? AddClamped(prefs.GetInt(key), 1) : 1;
    prefs.SetInt(key, count);
    return count;
}
