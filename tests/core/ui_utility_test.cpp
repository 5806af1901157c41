// What the player reads: tile abbreviations, font tables, health colours,
// the tool-video clock, Add Three's next number and tool-button enabling.
#include "core/ui_utility.hpp"

#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace core_test {
namespace {

// Number-to-look rules are checked with tables of inputs and expected results, mostly at the
// values where a result changes. The first tests call UIUtility on plain numbers, labels and
// images without an engine. The random choice is tested through a form that takes the draw as an
// argument, and then once more through the board, where the counts leave no room for chance. The
// board tests at the end use the core fixture for tiles and preferences.
TEST(UIUtilityTables, TileNumberAbbreviationAndFontSize) {
    struct Case {
        int n;
        TileNumberLook look;
    };
    // Each K stands for one division by 1000 with the rest cut off: 12345678 becomes 12 and
    // "12KK". Length alone does not set the size, since "123K" gets 44 and "12KK" 56. Zero and
    // negative numbers are shown in full at 44.
    const std::vector<Case> cases = {
        {0, {0, "0", 44}},
        {-3, {-3, "-3", 44}},
        {1, {1, "1", 100}},
        {99, {99, "99", 100}},
        {100, {100, "100", 75}},
        {999, {999, "999", 75}},
        {1234, {1, "1K", 100}},
        {10000, {10, "10K", 75}},
        {123456, {123, "123K", 44}},
        {1000000, {1, "1KK", 75}},
        {12345678, {12, "12KK", 56}},
        {999999999, {999, "999KK", 44}},
        {1000000000, {1, "1KKK", 44}},
        {2147483647, {2, "2KKK", 44}},
    };
    for (const Case& c : cases) EXPECT_EQ(UIUtility::TileLook(c.n), c.look) << c.n;
}

TEST(UIUtilityTables, LabelFontSizes) {
    struct Case {
        // A function pointer lets one table cover four functions of the same signature; the fifth
        // takes a double and has its own table below.
        int (*size)(std::int64_t);
        std::int64_t value;
        int want;
    };
    const std::vector<Case> cases = {
        {UIUtility::NextValueFontSize, 99, 36},
        {UIUtility::NextValueFontSize, 100, 33},
        {UIUtility::NextValueFontSize, 9999, 30},
        {UIUtility::NextValueFontSize, 10000, 22},
        {UIUtility::NextValueFontSize, 999999, 18},
        {UIUtility::NextValueFontSize, 1000000, 15},
        {UIUtility::MainBestFontSize, 99999, 80},
        {UIUtility::MainBestFontSize, 100000, 75},
        {UIUtility::MainBestFontSize, 9999999, 65},
        {UIUtility::MainBestFontSize, 10000000, 58},
        {UIUtility::MainBestFontSize, 999999999, 53},
        {UIUtility::MainBestFontSize, 1000000000, 43},
        {UIUtility::PlayScoreFontSize, 99999, 58},
        {UIUtility::PlayScoreFontSize, 100000, 46},
        {UIUtility::PlayScoreFontSize, 1000000, 38},
        {UIUtility::PlayScoreFontSize, 10000000, 34},
        {UIUtility::PlayScoreFontSize, 100000000, 31},
        {UIUtility::PlayScoreFontSize, 1000000000, 28},
        {UIUtility::PlayBestFontSize, 99999, 38},
        {UIUtility::PlayBestFontSize, 100000, 32},
        {UIUtility::PlayBestFontSize, 1000000, 28},
        {UIUtility::PlayBestFontSize, 99999999, 25},
        {UIUtility::PlayBestFontSize, 100000000, 23},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size(c.value), c.want) << c.value;

    struct MaxCase {
        double value;
        int want;
    };
    // The ranges have whole-number ends, so 99999.5 falls between two of them and gets the
    // smallest size, 23, as does -1. The value 100000000 still belongs to the 25 range here,
    // unlike in PlayBestFontSize, where it already gives 23.
    const std::vector<MaxCase> maxCases = {{0, 38},       {99999, 38},     {100000, 32},
                                           {9999999, 28}, {100000000, 25}, {100000001, 23},
                                           {-1, 23},      {99999.5, 23}};
    for (const MaxCase& c : maxCases)
        EXPECT_EQ(UIUtility::MainMaxFontSize(c.value), c.want) << c.value;
}

TEST(UIUtilityTables, TextsAreReadFromTheirLabels) {
    // All labels start at size 0, so each size found later must have been set by the call.
    engine::Text score("123456", 0), best("7", 0), next("1000", 0), junk("abc", 0);
    UIUtility::ChangePlayUI(score, best);
    EXPECT_EQ(score.fontSize, 46);
    EXPECT_EQ(best.fontSize, 38);
    UIUtility::SetNextValueFont(next);
    EXPECT_EQ(next.fontSize, 30);
    UIUtility::SetNextValueFont(junk);  // not a number: the smallest size, no crash
    EXPECT_EQ(junk.fontSize, 15);
    engine::Text mainBest("100000", 0), mainMax("2048", 0);
    UIUtility::ChangeMainUIFontsize(mainBest, mainMax);
    EXPECT_EQ(mainBest.fontSize, 75);
    EXPECT_EQ(mainMax.fontSize, 38);
}

TEST(UIUtilityTables, HealthBarColours) {
    std::vector<engine::Image> segments(5);
    // The bar points into the vector of segments, which must not grow once these pointers are
    // taken.
    std::vector<engine::Image*> bar;
    for (auto& s : segments) bar.push_back(&s);
    using U = UIUtility;
    struct Case {
        int health;
        std::vector<engine::Color> want;
    };
    const auto E = U::kHealthEmpty, R = U::kHealthRed, Y = U::kHealthYellow, G = U::kHealthGreen;
    // The order matters, because the same segments are reused: health 6 changes nothing, so its
    // expected five greens are those left by health 5.
    const std::vector<Case> cases = {
        {0, {E, E, E, E, E}}, {1, {R, E, E, E, E}}, {2, {Y, Y, E, E, E}}, {3, {Y, Y, Y, E, E}},
        {4, {G, G, G, G, E}}, {5, {G, G, G, G, G}}, {6, {G, G, G, G, G}},  // anything else leaves
                                                                           // the bar as it was
    };
    for (const Case& c : cases) {
        U::ChangeHealth(bar, c.health);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(segments[k].color, c.want[k]) << c.health << " " << k;
    }
}

TEST(UIUtilityClock, SecondsFrom2018OnTheLocalCalendar) {
    std::tm t{};
    // The calendar struct counts years from 1900 and months from 0, so 118 and 0 mean January
    // 2018.
    t.tm_year = 118, t.tm_mon = 0, t.tm_mday = 1, t.tm_sec = 10;
    EXPECT_EQ(UIUtility::SecondsFrom2018(t), 10);
    t.tm_year = 119, t.tm_sec = 0;
    EXPECT_EQ(UIUtility::SecondsFrom2018(t), 365 * 86400);
    // Two years of 365 days, 31 days of January and 29 of February make 790 days; missing the leap
    // day would give 789.
    t.tm_year = 120, t.tm_mon = 2, t.tm_mday = 1;  // past 29 February 2020
    EXPECT_EQ(UIUtility::SecondsFrom2018(t), (365 + 365 + 31 + 29) * 86400LL);
    EXPECT_GT(UIUtility::GetSecFrom2018(), 0);
}

TEST(UIUtilityDraw, ReturnValueFavoursTheRarerNumber) {
    struct Case {
        int ones, twos, draw, want;
    };
    // Draws from 33 to 99 pick the rarer number, which is 67 of 100, and lower draws pick the
    // other. Only a gap above 4 overrules the draw: 6 against 2 still depends on it, while 7
    // against 2 gives 2 even at draw 0.
    const std::vector<Case> cases = {
        {0, 0, 33, 1}, {0, 0, 32, 2},                               // tie: 1 with 67 %
        {2, 6, 99, 1}, {2, 6, 0, 2},                                // gap 4: still a draw
        {1, 6, 0, 1},                                               // more twos by over 4: surely 1
        {6, 2, 33, 2}, {6, 2, 32, 1}, {7, 2, 0, 2}, {7, 2, 99, 2},  // more ones by over 4: surely 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIUtility::ReturnValueFor(c.ones, c.twos, 1, 2, c.draw), c.want)
            << c.ones << " ones, " << c.twos << " twos, draw " << c.draw;
    }
}

class UIUtilityBoardTest : public CoreTest {};

TEST_F(UIUtilityBoardTest, SevenOnesAndTwoTwosAlwaysGiveTwoValue) {
    ChessGrid grid = MakeBoard();
    // Seven ones fill the first row and two cells of the next. Against two twos the gap is 5, just
    // enough to make the result certain.
    for (int k = 0; k < 7; ++k) SetTile(grid, k / 5, k % 5, 1, 1);
    SetTile(grid, 3, 0, 2, 2);
    SetTile(grid, 3, 1, 2, 2);
    // The functions draw at random inside, so many rounds are needed to notice a wrong result that
    // turns up only sometimes.
    for (int round = 0; round < 50; ++round) {
        // The values 10 and 20 differ from the tile numbers, which shows that the caller's second
        // value is returned and not the number 2 itself.
        EXPECT_EQ(UIUtility::GetReturnValue(grid, 10, 20), 20);
        const int next = UIUtility::ModeThreeNextValue(grid);
        // Either 2 or 3 may come, but never 1, the number that crowds this board.
        EXPECT_TRUE(next == 2 || next == 3) << next;
    }
}

TEST_F(UIUtilityBoardTest, TileTextFollowsItsNumber) {
    ChessGrid grid = MakeBoard();
    // Only the real number is set here; the text, font size and shown number must all be derived
    // from it by the call.
    ChessOf(grid[0][0])->RealNum = 123456;
    UIUtility::ChangeShowNumAndLimitFontSize(*grid[0][0]);
    EXPECT_EQ(NumberTextOf(grid[0][0])->text, "123K");
    EXPECT_EQ(NumberTextOf(grid[0][0])->fontSize, 44);
    EXPECT_EQ(ChessOf(grid[0][0])->ShowNum, 123);
}

TEST_F(UIUtilityBoardTest, ToolButtonNeedsUsesLeftAndSixNumberedTiles) {
    ChessGrid grid = MakeBoard();
    engine::Button button;
    // Five numbered tiles are one too few, so the button stays off although two uses are left. The
    // board's other tiles do not count.
    for (int k = 0; k < 5; ++k) SetTile(grid, 0, k, 3, 3);
    prefs().SetInt("Model3PutoffCount", 2);
    UIUtility::IfButtonInteractable("Model3PutoffCount", button, grid);
    EXPECT_FALSE(button.interactable);
    SetTile(grid, 1, 0, 3, 3);
    UIUtility::IfButtonInteractable("Model3PutoffCount", button, grid);
    EXPECT_TRUE(button.interactable);
    // The six tiles are still there, so only the used-up count can switch the button off again.
    prefs().SetInt("Model3PutoffCount", 0);
    UIUtility::IfButtonInteractable("Model3PutoffCount", button, grid);
    EXPECT_FALSE(button.interactable);
}

}  // namespace
}  // namespace core_test
