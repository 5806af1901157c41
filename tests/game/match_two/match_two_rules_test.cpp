// Match Two's board rules: the five-of-each fresh board, pictures, eight
// neighbours, the merge test, the next-number regimes and the game-over search.
#include "modes/match_two/match_two_rules.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/game/match_two/match_two_fixture.hpp"

namespace {

using namespace match_two;
using namespace match_two_test;

// Tallies how often each number occurs. Comparing the whole map also catches a number that should
// not be on the board, as it would add a key.
std::map<int, int> Counts(const Numbers& b) {
    std::map<int, int> counts;
    for (const auto& column : b)
        for (int n : column) ++counts[n];
    return counts;
}

// Random draws only suggest a number; the limit of five places per number decides, so even a
// source stuck on one answer must give the same tally of 25 tiles.
TEST(MatchTwoFreshBoard, FiveOfEachWhateverTheDraws) {
    const std::map<int, int> fiveEach{{1, 5}, {2, 5}, {4, 5}, {8, 5}, {16, 5}};
    struct Case {
        const char* name;
        Draw draw;
    };
    std::mt19937 gen(3);
    int turn = 0;
    const Case cases[] = {
        {"always the lowest", [](int a, int) { return a; }},
        {"always the highest", [](int, int b) { return b - 1; }},
        {"always 16", [](int, int) { return 85; }},
        {"cycling", [&turn](int, int) { return (turn++ * 37) % 100; }},
        {"fair", Seeded(gen)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Counts(FreshBoard(c.draw)), fiveEach) << c.name;
    }
}

TEST(MatchTwoFreshBoard, FullNumbersFallBackToTheLowestFreeOne) {
    // Every tile wants 1: column 0 gets the five 1s, then each full number
    // hands over to the lowest number with a free place.
    const Numbers allOnes = FreshBoard([](int, int) { return 0; });
    // Every tile wants 16: the 16s come first, then 1, 2, 4, 8.
    const Numbers allSixteens = FreshBoard([](int, int) { return 99; });
    // Indexed by column: tiles are filled column by column, so the five places of one number fill
    // exactly one column before the next number starts.
    const std::array<int, 5> onesOrder{1, 2, 4, 8, 16};
    const std::array<int, 5> sixteensOrder{16, 1, 2, 4, 8};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(allOnes[i][j], onesOrder[i]) << i << "," << j;
            EXPECT_EQ(allSixteens[i][j], sixteensOrder[i]) << i << "," << j;
        }
    }
}

// Each number owns twenty values of the draw, and the cases take both ends of each fifth: 19 still
// gives 1, 20 already gives 2. With no place taken yet, AssignNumber must agree with the plain
// RandomNum.
TEST(MatchTwoFreshBoard, AssignNumberSplitsTheDrawInFifths) {
    const struct {
        int r;
        int number;
    } cases[] = {{0, 1},  {19, 1}, {20, 2}, {39, 2},  {40, 4},
                 {59, 4}, {60, 8}, {79, 8}, {80, 16}, {99, 16}};
    for (const auto& c : cases) {
        InitFinish finish{};
        ScriptedDraw draw{{c.r}};
        EXPECT_EQ(AssignNumber(finish, draw.AsDraw()), c.number) << c.r;
        EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 100}}));
        EXPECT_EQ(RandomNum(ScriptedDraw{{c.r}}.AsDraw()), c.number) << c.r;
    }
}

// Index k stands for the number 1 << k, and a flag marks a place as taken. The call also takes the
// place it hands out, which is why the same request returns 2 first and 4 the second time.
TEST(MatchTwoFreshBoard, AssignByFullSkipsTheWantedNumber) {
    InitFinish finish{};
    for (int k = 0; k < 5; ++k) finish[0][k] = true;  // all 1s placed
    finish[1] = {true, true, true, true, false};      // one 2 left
    EXPECT_EQ(AssignByFull(finish, 0), 2);
    EXPECT_EQ(AssignByFull(finish, 0), 4);  // the 2s are full now
    EXPECT_EQ(AssignByFull(finish, 2), 8);  // wanted 4 is skipped even though it has room
    for (auto& places : finish) places.fill(true);
    // With no place left the answer is 0, which is not a tile number.
    EXPECT_EQ(AssignByFull(finish, 3), 0);
}

// The tile picture runs from 1 to 10 and starts again at 1024 = 2^10. The next-number picture
// equals it up to 512, but from 1024 on it stands for the group of ten doublings: 2 for 2^10 to
// 2^19, 3 from 2^20.
TEST(MatchTwoPicture, ClassRepeatsEveryTenDoublings) {
    const struct {
        int number;
        int tile;
        int next;
    } cases[] = {
        {1, 1, 1},    {2, 2, 2},        {16, 5, 5},      {512, 10, 10},    {1024, 1, 2},
        {2048, 2, 2}, {1 << 19, 10, 2}, {1 << 20, 1, 3}, {1 << 29, 10, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpriteNumberOf(c.number), c.tile) << c.number;
        EXPECT_EQ(NextNumberPicture(c.number), c.next) << c.number;
    }
}

// A corner has three neighbours, an edge cell five and an inner cell eight. They come column by
// column and top to bottom within a column, and the vector comparison fails on another order.
TEST(MatchTwoNeighbors, EightAroundInBoardOrder) {
    const struct {
        Cell c;
        std::vector<Cell> neighbors;
    } cases[] = {
        {{0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        {{4, 4}, {{3, 3}, {3, 4}, {4, 3}}},
        {{2, 0}, {{1, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}}},
        {{2, 2}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EightNeighbors(c.c), c.neighbors) << c.c.i << "," << c.c.j;
        for (Cell n : c.neighbors) EXPECT_TRUE(IsNeighbor(c.c, n));
    }
    EXPECT_FALSE(IsNeighbor({1, 1}, {1, 1}));
    EXPECT_FALSE(IsNeighbor({1, 1}, {3, 3}));
    // One step away, but off the board.
    EXPECT_FALSE(IsNeighbor({0, 0}, {-1, 0}));
}

// Besides being equal and adjacent, the tiles must hold a number and must fit when doubled: two 0s
// don't merge, two 1 << 30 would exceed an int, and two 1 << 29 are the largest pair that still
// can.
TEST(MatchTwoMergeTest, EqualNeighboursOnly) {
    Numbers b = Calm();
    b[1][1] = b[2][2] = b[3][3] = 64;  // diagonal neighbours, and one two cells away
    b[0][4] = b[1][4] = 0;
    b[3][0] = b[4][0] = 1 << 30;  // doubling would not fit
    b[3][4] = b[4][4] = 1 << 29;
    const struct {
        Cell first, target;
        bool canAdd;
    } cases[] = {
        {{1, 1}, {2, 2}, true},  {{2, 2}, {1, 1}, true},  {{1, 1}, {3, 3}, false},
        {{1, 1}, {2, 1}, false}, {{0, 4}, {1, 4}, false}, {{3, 0}, {4, 0}, false},
        {{3, 4}, {4, 4}, true},  {{1, 1}, {1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanAdd(b, c.first, c.target), c.canAdd)
            << c.first.i << "," << c.first.j << " -> " << c.target.i << "," << c.target.j;
    }
    // Asks whether a tile has any neighbour it could merge with; [2, 2] has two, at [1, 1] and [3,
    // 3].
    EXPECT_TRUE(AutoAdd(b, {2, 2}));
    EXPECT_FALSE(AutoAdd(b, {0, 0}));
}

// Below 256 the draw is out of 100, split in fifths from 1 to 16. From 256 on it is an exponent,
// and the range ends three below that of the largest number: 1024 = 2^10 gives {0, 7}, so 1 to 64.
TEST(MatchTwoNextNumber, TwoRegimesByTheLargestNumber) {
    const struct {
        int largest;
        std::pair<int, int> range;
        int lowest, highest;
    } cases[] = {
        {16, {0, 100}, 1, 16},          {128, {0, 100}, 1, 16}, {255, {0, 100}, 1, 16},
        {256, {0, 5}, 1, 16},           {512, {0, 6}, 1, 32},   {1024, {0, 7}, 1, 64},
        {1 << 29, {0, 26}, 1, 1 << 25},
    };
    for (const auto& c : cases) {
        Numbers b = Calm();
        b[4][4] = c.largest;
        ScriptedDraw low{{c.range.first}};
        EXPECT_EQ(GetNextNumber(b, low.AsDraw()), c.lowest) << c.largest;
        EXPECT_EQ(low.ranges, (std::vector<std::pair<int, int>>{c.range})) << c.largest;
        // The upper end of a range is exclusive, so the highest answer a source may give is one
        // less.
        ScriptedDraw high{{c.range.second - 1}};
        EXPECT_EQ(GetNextNumber(b, high.AsDraw()), c.highest) << c.largest;
    }
}

TEST(MatchTwoNextNumber, FromTheLargeRegimeEveryPowerComes) {
    Numbers b = Calm();
    b[2][2] = 1024;
    std::mt19937 gen(5);
    std::map<int, int> seen;
    // The draw is built anew each time but advances the same generator, so the numbers vary. With
    // seven outcomes, 2000 draws leave practically no chance of missing one.
    for (int n = 0; n < 2000; ++n) ++seen[GetNextNumber(b, Seeded(gen))];
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 64);
}

// The game goes on while some tile has an equal neighbour, diagonals included. Equal tiles two
// cells apart don't count, and neither do neighbouring 0s, which could not merge.
TEST(MatchTwoGameOver, NoTileWithAnEqualNeighbour) {
    struct Case {
        const char* name;
        Numbers board;
        bool over;
    };
    Numbers diagonal = Calm();
    diagonal[1][1] = diagonal[2][2] = 64;
    Numbers far = Calm();
    far[0][0] = far[2][2] = 64;
    Numbers lastPair = Calm();
    // Both tiles are in the bottom row of the last two columns, so a search that stopped short of
    // the board's end would miss them.
    lastPair[3][4] = lastPair[4][4] = 64;
    Numbers zeros = Calm();
    zeros[0][0] = zeros[0][1] = 0;
    const Case cases[] = {
        {"calm", Calm(), true},
        {"distinct", Distinct(), true},
        {"diagonal pair", diagonal, false},
        {"pair two apart", far, true},
        {"pair in the last cells", lastPair, false},
        {"empty cells", zeros, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOver(c.board), c.over) << c.name;
}

}  // namespace
