#pragma once
// The six modes as the start menu and the end screen see them: names, scene,
// analytics index and stored keys, in menu (and leaderboard slot) order.
#include <array>
#include <string_view>

namespace menus {

struct ModeEntry {
    int mode;                    // GlobalManager::Mode value, 1..6
    std::string_view englishName;
    std::string_view chineseName;
    std::string_view scene;      // scene loaded to play the mode
    std::string_view entryIndex; // two-digit index of analytics and entry counters
    std::string_view savedBoardKey;
    std::string_view playCountKey;
    std::string_view bestKey;
    std::string_view numberKey;  // largest number reached
    std::string_view scoreKey;   // score of the running or last game
};

inline constexpr std::array<ModeEntry, 6> kModes{{
    {1, "Plus One", "加一", "Model1", "01", "SaveModel1Panel", "Model1PlayCount", "Model1BestScore",
     "Model1MaxNum", "Model1Score"},
    {2, "Match Two", "配二", "Model2", "02", "SaveModel2Panel", "Model2PlayCount", "Model2BestScore",
     "Model2MaxNum", "Model2Score"},
    {3, "Add Three", "合三", "Model3", "03", "SaveModel3Panel", "Model3PlayCount", "Model3BestScore",
     "Model3MaxNum", "Model3Score"},
    {4, "Merge Seven", "融七", "Model7", "07", "ModeSevenInit", "ModeSevenCount", "ModeSevenBest",
     "ModeSevenNumber", "ModeSevenScore"},
    {5, "Make Ten", "串十", "OtherMode", "10", "ModeTenInit", "ModeTenCount", "ModeTenBest",
     "ModeTenNumber", "ModeTenScore"},
    {6, "2N", "2N", "OtherMode", "20", "ModeTwonInit", "ModeTwonCount", "ModeTwonBest",
     "ModeTwonNumber", "ModeTwonScore"},
}};

// The entry of a mode value, or nullptr outside 1..6.
inline const ModeEntry* FindMode(int mode) {
    if (mode < 1 || mode > static_cast<int>(kModes.size())) return nullptr;
    return &kModes[static_cast<std::size_t>(mode - 1)];
}

// The mode's name in the interface language (1 = Chinese).
inline std::string_view ModeName(const ModeEntry& entry, int language) {
    return language == 1 ? entry.chineseName : entry.englishName;
}

}  // namespace menus
