#pragma once
// The six game modes as the library sees them: their enumerator names, which
// reach analytics and the backend's "DefaultMode" setting as they stand.
// Mode values run 1..6 in this order (the game's own enumeration matches).
#include <array>
#include <optional>
#include <string_view>

namespace VelkoLib {

inline constexpr std::array<std::string_view, 6> kModeNames = {"PlusOne",    "MatchTwo", "AddThree",
                                                               "MergeSeven", "MakeTen",  "TwoN"};

// What the player reads for each mode, English and Chinese, in mode order.
inline constexpr std::array<std::string_view, 6> kModeTitlesEnglish = {
    "Plus One", "Match Two", "Add Three", "Merge Seven", "Make Ten", "2N"};
inline constexpr std::array<std::string_view, 6> kModeTitlesChinese = {"加一", "配二", "合三",
                                                                       "融七", "串十", "2N"};

// Name of mode value 1..6; empty for anything else.
constexpr std::string_view ModeNameOf(int modeValue) {
    if (modeValue < 1 || modeValue > 6) return {};
    return kModeNames[static_cast<std::size_t>(modeValue - 1)];
}

// Mode value 1..6 for an exact, case-sensitive name.
constexpr std::optional<int> ModeValueOf(std::string_view name) {
    for (std::size_t k = 0; k < kModeNames.size(); ++k) {
        if (kModeNames[k] == name) return static_cast<int>(k) + 1;
    }
    return std::nullopt;
}

}  // namespace VelkoLib
