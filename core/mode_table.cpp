/*
 * Finds entries of the constant mode table by mode or save key; the returned pointers refer into
 * that table.
 */
#include "core/mode_table.hpp"

namespace mode_table {

const ModeEntry* FindMode(GlobalManager::Mode mode) {
    const int value = static_cast<int>(mode);
    // None has no entry, so Mode value 1 sits at index 0, and kModes must stay in Mode order.
    if (value < 1 || value > static_cast<int>(kModes.size())) return nullptr;
    return &kModes[static_cast<std::size_t>(value - 1)];
}

const ModeEntry* FindByInitKey(std::string_view initKey) {
    for (const ModeEntry& entry : kModes) {
        if (initKey == entry.keys.Init) return &entry;
    }
    return nullptr;
}

const ModeEntry* Selected() { return FindMode(GlobalManager::Instance().SelectMode); }

std::string_view ModeName(const ModeEntry& entry, int language) {
    return language == 1 ? entry.chineseName : entry.englishName;
}

}  // namespace mode_table
