#pragma once
// Address of one tween inside its manager.
#include <cstdint>

namespace engine {

// Slot number that names no tween.
inline constexpr std::uint32_t kNoTweenSlot = UINT32_MAX;

// Slot plus generation: a slot reused by a later tween no longer matches an old key.
struct TweenKey {
    std::uint32_t slot = kNoTweenSlot;
    std::uint32_t generation = 0;

    // Same slot and generation.
    constexpr bool operator==(const TweenKey&) const = default;
};

}  // namespace engine
