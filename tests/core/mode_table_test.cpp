// The mode table: one row per mode in Mode order, each row's keys its own,
// and the look-ups shared code relies on.
#include "core/mode_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Mode = GlobalManager::Mode;

TEST(ModeTable, RowsAreInModeOrderAndEachKeyBelongsToOneMode) {
    // Shared by all rows, so a key repeated within a row or across two modes fails the insert
    // below. Index and Name are left out of the check.
    std::set<std::string> keys;
    for (std::size_t k = 0; k < mode_table::kModes.size(); ++k) {
        const mode_table::ModeEntry& entry = mode_table::kModes[k];
        SCOPED_TRACE(entry.keys.Name);
        // Row 0 holds PlusOne, which is 1, and row 5 holds TwoN, which is 6.
        EXPECT_EQ(static_cast<std::size_t>(entry.mode), k + 1);
        EXPECT_EQ(entry.slot, k);
        EXPECT_EQ(entry.keys.mode, entry.mode);
        // Addresses are compared: the look-ups return the table's own row, not an equal copy.
        EXPECT_EQ(mode_table::FindMode(entry.mode), &entry);
        EXPECT_EQ(mode_table::FindByInitKey(entry.keys.Init), &entry);
        EXPECT_EQ(GlobalManager::ModeFromName(entry.keys.Name), entry.mode);
        for (const char* key :
             {entry.keys.Best, entry.keys.Score, entry.keys.Number, entry.keys.Init,
              entry.keys.Count, entry.keys.First, entry.keys.Sccior, entry.keys.Freash,
              entry.keys.RoundScore, entry.keys.RoundNum, entry.keys.StatTimer, entry.keys.File}) {
            EXPECT_TRUE(keys.insert(key).second) << key << " is used twice";
        }
    }
}

TEST(ModeTable, NoRowForNoneOrOutOfRange) {
    EXPECT_EQ(mode_table::FindMode(Mode::None), nullptr);
    EXPECT_EQ(mode_table::FindMode(static_cast<Mode>(0)), nullptr);
    // A real key, but PlusOne's score key; the look-up matches Init keys alone.
    EXPECT_EQ(mode_table::FindByInitKey("Model1Score"), nullptr);
    // These tests have no fixture, so the singleton is reset here, which leaves None selected, and
    // again at the end for whichever test follows.
    GlobalManager::ResetInstance();
    EXPECT_EQ(mode_table::Selected(), nullptr);
    GlobalManager::Instance().SelectMode = Mode::MergeSeven;
    ASSERT_NE(mode_table::Selected(), nullptr);
    EXPECT_EQ(mode_table::Selected()->scene, "Model7");
    GlobalManager::ResetInstance();
}

TEST(ModeTable, NamesFollowTheInterfaceLanguage) {
    const mode_table::ModeEntry& plusOne = *mode_table::FindMode(Mode::PlusOne);
    // Language 0 gives the English name and 1 the Chinese one.
    EXPECT_EQ(mode_table::ModeName(plusOne, 0), "Plus One");
    EXPECT_EQ(mode_table::ModeName(plusOne, 1), "加一");
}

}  // namespace
