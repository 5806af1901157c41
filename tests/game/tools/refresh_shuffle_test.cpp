// The refresh's reshuffle: the permutation is complete and uniform enough,
// each cell gets the content the permutation names, and the board is read
// columns outer, rows inner.
#include "play_screen/tools/refresh_shuffle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/random.hpp"

namespace {

TEST(RefreshShuffle, RandomIndexIsAPermutationAndSeedReproducible) {
    engine::Random a(7), b(7);
    for (int round = 0; round < 50; ++round) {
        const auto p = tools::RandomIndex(a);
        EXPECT_TRUE(tools::IsPermutation(p));
        EXPECT_EQ(p, tools::RandomIndex(b));
    }
}

TEST(RefreshShuffle, EveryValueReachesEveryCell) {
    // Over many draws, value 0 lands on each of the 25 cells (a biased or
    // fixed order would leave cells unreached).
    engine::Random random(11);
    std::array<int, tools::kCells> hits{};
    for (int round = 0; round < 2000; ++round) {
        const auto p = tools::RandomIndex(random);
        hits[std::find(p.begin(), p.end(), 0) - p.begin()]++;
    }
    for (int k = 0; k < tools::kCells; ++k) {
        EXPECT_GT(hits[k], 40) << k;  // expected 80 per cell
        EXPECT_LT(hits[k], 130) << k;
    }
}

TEST(RefreshShuffle, CellKReceivesContentOfPK) {
    std::array<int, tools::kCells> numbers{};
    for (int k = 0; k < tools::kCells; ++k) numbers[k] = 100 + k;
    engine::Random random(3);
    const auto p = tools::RandomIndex(random);
    const auto out = tools::Permute(numbers, p);
    for (int k = 0; k < tools::kCells; ++k) EXPECT_EQ(out[k], 100 + p[k]);
    auto sorted = out;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, numbers);  // same numbers, new places
}

TEST(RefreshShuffle, CopyRowDataReadsColumnsOuterAndSkipsPresent) {
    std::string board[5][5];
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) board[i][j] = std::to_string(i) + "," + std::to_string(j);
    std::vector<std::string> rows = {"0,1"};
    tools::CopyRowData(rows, board);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "0,1");
    EXPECT_EQ(rows[1], "0,0");
    EXPECT_EQ(rows[2], "0,2");
    EXPECT_EQ(rows[5], "1,0");  // 0,0 0,2 0,3 0,4 then column 1
    EXPECT_EQ(rows[24], "4,4");
}

}  // namespace
