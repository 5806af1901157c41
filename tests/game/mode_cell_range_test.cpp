// The mode table's largest tile of each mode is what that mode's own merge
// rules reach: one merge below it still makes it, none goes beyond it.
#include <gtest/gtest.h>

#include "core/mode_table.hpp"
#include "modes/add_three/add_three_rules.hpp"
#include "modes/make_ten/make_ten_rules.hpp"
#include "modes/match_two/match_two_rules.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"
#include "modes/two_n/two_n_rules.hpp"

namespace {

using Mode = GlobalManager::Mode;

int Top(Mode mode) { return mode_table::FindMode(mode)->topCell; }

TEST(ModeCellRange, TheLargestTileIsWhatTheRulesReach) {
    const int matchTwo = Top(Mode::MatchTwo);
    EXPECT_TRUE(match_two::CanMerge(matchTwo / 2, matchTwo / 2));
    EXPECT_FALSE(match_two::CanMerge(matchTwo, matchTwo));

    const int addThree = Top(Mode::AddThree);
    EXPECT_EQ(addThree % 3, 0);
    EXPECT_TRUE(add_three::CanAdd(addThree / 2, addThree / 2));
    EXPECT_FALSE(add_three::CanAdd(addThree, addThree));

    EXPECT_EQ(Top(Mode::MergeSeven), merge_seven::kTopNumber);

    // Tens double until the range ends, and stay there.
    const int makeTen = Top(Mode::MakeTen);
    EXPECT_EQ(make_ten::DoubledNumber(10 << 27), makeTen);
    EXPECT_EQ(make_ten::DoubledNumber(makeTen), makeTen);

    // A chain of the largest tiles collapses into the largest again.
    const int twoN = Top(Mode::TwoN);
    EXPECT_EQ(two_n::ChainValue(twoN / 2, 2), twoN);
    EXPECT_EQ(two_n::ChainValue(twoN, 25), twoN);
}

}  // namespace
