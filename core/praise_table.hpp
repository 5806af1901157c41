#pragma once
// The praise a move earns and the sound and banner picture that show it.
// Each mode decides which praise a move earns; the look is the game's.
#include <array>
#include <cstddef>

namespace praise_table {

enum class Praise { None, Good, Cool, Wonderful, Clear };

namespace detail {
struct PraiseLook {
    const char* sound;
    const char* banner;
};
// By Praise value.
inline constexpr std::array<PraiseLook, 5> kLooks{{
    {"", ""},
    {"Audio/good", "Sprites/English/good"},
    {"Audio/nice", "Sprites/English/cool"},
    {"Audio/excellent", "Sprites/English/wonderful"},
    {"Audio/Clear", "Sprites/English/clear"},
}};
}  // namespace detail

// The praise's sound and banner picture ("" for None).
constexpr const char* SoundOf(Praise praise) {
    return detail::kLooks[static_cast<std::size_t>(praise)].sound;
}
constexpr const char* BannerOf(Praise praise) {
    return detail::kLooks[static_cast<std::size_t>(praise)].banner;
}

}  // namespace praise_table
