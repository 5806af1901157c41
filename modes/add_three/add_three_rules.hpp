#pragma once
// Add Three's rules as computations over a plain board of numbers: the merge
// rule, the fresh three-tile board, the look of a number, the next-number
// draw, the game-over search, the praise of a swipe and the tool-button rule.
// An empty cell is the number 0. The controller applies these results at the
// moments of its animation.
#include <array>
#include <functional>
#include <limits>
#include <string_view>

#include "core/board_value.hpp"
#include "core/praise_table.hpp"

namespace add_three {

inline constexpr int kSize = board_value::kSize;  // columns and rows
inline constexpr int kCells = kSize * kSize;      // cells of the board

// Timings, in seconds.
inline constexpr float kSlide = 0.15f;           // one slide or merge of a swipe
inline constexpr float kNewTileGrow = 0.15f;     // the new tile growing in after a swipe
inline constexpr float kCheckDelay = 0.3f;       // from the new tile to the game-over check
inline constexpr float kMergePopDelay = 0.1f;    // from a merge landing to its pop
inline constexpr float kMergePop = 0.1f;         // each half of the pop (grow, shrink back)
inline constexpr float kMergePopScale = 1.1f;    // how far the pop grows
inline constexpr float kFreshGrow = 0.15f;       // a fresh board's cells growing from 0
inline constexpr float kButtonsDelay = 0.4f;     // from the scene's start to working buttons
inline constexpr float kCrazyOfferDelay = 0.4f;  // from a full round to its offer
inline constexpr float kNextPulse = 0.1f;        // the next-number picture growing
inline constexpr float kNextPulseScale = 1.1f;   // how far it grows before snapping back

// Crazy Time: round base (before the configured rate) and the most one merge
// adds to the round.
inline constexpr int kCrazyRoundBase = 1500;
inline constexpr int kCrazyStepCap = 30;

using board_value::Cell;
// Numbers by [column][row]; 0 = empty cell.
using board_value::Draw;
using board_value::Numbers;

using board_value::OnBoard;

// The largest number a tile or a sum of points can hold.
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

// Whether two numbers merge: 1 with 2, or two equal numbers of 3 and more
// (never into a sum beyond the number range).
constexpr bool CanAdd(int a, int b) {
    if (a <= 0 || b <= 0 || a > kMaxInt - b) return false;
    if (a == b) return a != 1 && a != 2;
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

// Whether a merge into `sum` scores: every merge but 1 + 2.
constexpr bool Scores(int sum) { return sum > 5; }
// Points of a merge into `sum` (doubled during Crazy Time); 0 for 1 + 2.
constexpr int MergePoints(int sum, bool crazyTime) {
    if (!Scores(sum)) return 0;
    if (!crazyTime) return sum;
    return sum > kMaxInt / 2 ? kMaxInt : sum * 2;
}
// a + b for points, held at the largest int.
constexpr int AddPoints(int a, int b) { return a > kMaxInt - b ? kMaxInt : a + b; }

// Number of cells that hold a number.
int NumberedCount(const Numbers& board);
// The numbered cells' sum (what the end of a game adds to the score).
long long BoardSum(const Numbers& board);
// The largest number on the board; -1 when the board is empty.
int MaxNumber(const Numbers& board);

// The scissors and refresh buttons work when the per-game count is not 0 and
// at least six cells hold a number.
inline constexpr int kToolMinNumbered = 6;
bool ToolButtonOn(int perGameCount, const Numbers& board);

// RGBA, each channel 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kOneText{0.29f, 0.52f, 0.7f, 1.0f};
inline constexpr Color kEmptyColor{124.0f / 255.0f, 179.0f / 255.0f, 186.0f / 255.0f, 1.0f};

// How a cell shows its number.
struct Look {
    int picture = 0;       // picture name "1".."11" of the tile atlas; 0 = none
    int spriteNumber = 0;  // the tile's SpriteNumber (0 for an empty cell)
    bool hasText = false;  // the shown number (core's abbreviation) is written
    Color textColor = kWhite;
    Color tint = kWhite;  // empty cells are tinted kEmptyColor
    constexpr bool operator==(const Look&) const = default;
};
// Picture of a number of 3 and more: 3 → 1, 6 → 2, … 1536 → 10, then again.
int PictureOf(int n);
// The look of a number: 0 empty, 1 and 2 on picture 11, multiples of 3 on their picture.
Look LookOf(int n);

// A fresh board: three different cells (drawn from 0..24, a repeat is drawn
// again; cell index k is column k / 5, row k % 5), then a number 1, 2 or 3
// for each, in the order of their cells' draws.
Numbers FreshBoard(const Draw& draw);
// The cell of a collected index (column × 5 + row) and back.
constexpr Cell CellOf(int index) { return Cell{index / kSize, index % kSize}; }
constexpr int IndexOf(Cell c) { return c.i * kSize + c.j; }

// The balancing choice between 1 (oneValue) and 2 (twoValue): the rarer on
// the board with 67 %, surely when the counts differ by more than 4; a tie
// favours oneValue. Draws in 0..99 only when the choice is open.
int GetReturnValue(const Numbers& board, int oneValue, int twoValue, const Draw& draw);
// The next number: draws r in 0..99; 3 when r > 66, else the balancing choice.
int NextNumber(const Numbers& board, const Draw& draw);
// The first visit's announcement: 1, 2 or 3 with equal chances (draw in 0..98).
int FirstPlay(const Draw& draw);

// A full board where no two row or column neighbours merge; false while any
// cell is empty.
bool IsOver(const Numbers& board);

// The praise for a swipe's best scoring merge (192, 384, 768 and up).
using praise_table::Praise;
Praise PraiseFor(int bestMergePoints);
// Sound and banner picture of a praise ("" for None).
inline std::string_view PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }
inline std::string_view PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }

}  // namespace add_three
