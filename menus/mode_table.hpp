#pragma once
// The six modes as the start menu and the end screen see them: display names
// and the scene that plays each, beside the mode's stored keys, in menu (and
// leaderboard slot) order.
#include <array>
#include <string_view>

#include "core/global_manager.hpp"

namespace menus {

struct ModeEntry {
    GlobalManager::Mode mode;
    std::string_view englishName;
    std::string_view chineseName;
    std::string_view scene;  // Make Ten and 2N share one scene
    const GlobalManager::ModeKeys& keys;
};

inline constexpr std::array<ModeEntry, 6> kModes{{
    {GlobalManager::Mode::PlusOne, "Plus One", "加一", "Model1", GlobalManager::ModeKeyTable[0]},
    {GlobalManager::Mode::MatchTwo, "Match Two", "配二", "Model2", GlobalManager::ModeKeyTable[1]},
    {GlobalManager::Mode::AddThree, "Add Three", "合三", "Model3", GlobalManager::ModeKeyTable[2]},
    {GlobalManager::Mode::MergeSeven, "Merge Seven", "融七", "Model7",
     GlobalManager::ModeKeyTable[3]},
    {GlobalManager::Mode::MakeTen, "Make Ten", "串十", "OtherMode", GlobalManager::ModeKeyTable[4]},
    {GlobalManager::Mode::TwoN, "2N", "2N", "OtherMode", GlobalManager::ModeKeyTable[5]},
}};

// The entry of a playable mode, or nullptr (None, values outside 1..6).
inline const ModeEntry* FindMode(GlobalManager::Mode mode) {
    const int value = static_cast<int>(mode);
    if (value < 1 || value > static_cast<int>(kModes.size())) return nullptr;
    return &kModes[static_cast<std::size_t>(value - 1)];
}

// The mode's name in the interface language (1 = Chinese).
inline std::string_view ModeName(const ModeEntry& entry, int language) {
    return language == 1 ? entry.chineseName : entry.englishName;
}

}  // namespace menus
