#pragma once
// Merge Seven's board as a plain value: what a cell holds, the side
// neighbours, the group search and its layers, the slides of a merge, the
// praise of a cascade, and what the end of a game adds up and animates.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/board_value.hpp"
#include "core/group_layers.hpp"
#include "core/praise_table.hpp"

namespace merge_seven {

inline constexpr int kSize = board_value::kSize;
inline constexpr int kMinGroup = 3;   // a group this large merges
inline constexpr int kTopNumber = 7;  // sevens blast instead of rising

// Crazy Time values of this mode.
inline constexpr int kCrazyRoundBase = 320;  // round base before the remote rate
inline constexpr int kCrazyStepCap = 25;     // most one award adds to the round
inline constexpr int kCrazyFactor = 2;       // every award counts double

using board_value::Cell;

// What the board shows, by [column][row]: 0 = empty, else 1..7.
using board_value::Numbers;

using board_value::Draw;

// Whether n is a number a tile can show.
constexpr bool IsTileNumber(int n) { return n >= 1 && n <= kTopNumber; }
using board_value::OnBoard;
// A cell's number, 0 when it is empty (anything outside 1..7 counts as empty).
int NumberAt(const Numbers& board, Cell c);
// Whether a cell holds no number.
inline bool IsEmpty(const Numbers& board, Cell c) { return NumberAt(board, c) == 0; }
// Whether every number on the board is 0..7 (a restored board must be).
bool IsValidBoard(const Numbers& board);

using board_value::FourNeighbors;
// Whether two cells share a side.
inline bool Adjacent(Cell a, Cell b) { return board_value::ShareSide(a, b); }

// True when no cell is empty.
bool IsOver(const Numbers& board);
// The largest number on the board, -1 when it is empty.
int GetMaxNumber(const Numbers& board);
// How many cells hold a number.
int TileCount(const Numbers& board);
// Sum of every shown number: what the end of a game adds to the score.
int GameOverSum(const Numbers& board);

// The 4-connected group of equal numbers around start in depth-first
// discovery order, start (the root) first; just [start] when start is empty.
std::vector<Cell> FindGroup(const Numbers& board, Cell start);
// The first group of kMinGroup or more, walking columns left to right, each
// top to bottom; empty when the board is calm.
std::vector<Cell> FindFirstGroup(const Numbers& board);

// Side-step distance of every group cell from the root, through the group,
// and the number of layers.
using board_value::LayerCount;
using board_value::LayerSteps;

// Timings of a merge, in seconds.
inline constexpr float kWave = 0.15f;             // one slide, and the wait between layers
inline constexpr float kScanDelay = 0.1f;         // from an arrival to the next search
inline constexpr float kBlastClear = 0.4f;        // from a seven merge to the cleared area
inline constexpr float kBlastTimer = 0.7f;        // from a seven merge to input and the next offer
inline constexpr float kRescanAfterBlast = 0.2f;  // from the clear to the next rescan step

// One moving copy of a merge: it leaves `from` after `waves` × kWave and
// reaches `to` kWave later.
struct Slide {
    Cell from;
    Cell to;
    int shows = 0;  // number the copy carries; 0 for the blank second copy of a cell
    int waves = 0;  // layers - the cell's step: the outermost layer waits one wave
    float Delay() const { return static_cast<float>(waves) * kWave; }
    constexpr bool operator==(const Slide&) const = default;
};
// The slides of a group's merge in the order they start: every cell but the
// root slides one cell towards each group neighbour one step closer; the
// outermost layer moves first. `number` is the group's number.
std::vector<Slide> PlanSlides(const std::vector<Cell>& group, const std::vector<int>& steps,
                              int number);
// When layer 1 reaches the root, from the start of a merge of L layers.
inline float ArrivalTime(int layers) { return static_cast<float>(layers) * kWave; }

// Points of a merge of n cells of number a (doubled during Crazy Time).
inline int MergePoints(int n, int a, bool crazyTime) {
    return n * a * (crazyTime ? kCrazyFactor : 1);
}
// Points of a blast: the merge's points (already doubled in Crazy Time)
// plus the cleared numbers, all doubled again in Crazy Time.
inline int BlastPoints(int mergePoints, int clearedSum, bool crazyTime) {
    return (mergePoints + clearedSum) * (crazyTime ? kCrazyFactor : 1);
}
// What one award adds to the Crazy Time round.
inline int RoundStep(int points) { return points < kCrazyStepCap ? points : kCrazyStepCap; }

// Sound entries of the play screen's clip list.
inline constexpr int kLandClip = 0;  // a piece lands
inline constexpr int kTurnClip = 1;  // a pair is tapped to turn
// Clip of the merge that follows `mergesBefore` merges of the same move.
inline int MergeClip(int mergesBefore) { return 2 + mergesBefore; }

// The banner at the end of a cascade, or over a blast.
using praise_table::Praise;
// The praise for a cascade of `merges` merges (none for fewer than 2).
Praise PraiseForCascade(int merges);
// Banner picture and sound of a praise ("" for None).
inline std::string_view PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }
inline std::string_view PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }

// Picture of a number: the atlas picture named by 1..6; sevens have their own.
inline constexpr std::string_view kSevenPicture = "Sprites/BG/y";
inline constexpr int kFontSize = 120;        // numbers on cells and offer tiles
inline constexpr int kPoptipFontSize = 108;  // floating points: 0.9 × kFontSize, rounded down
// The tile's SpriteNumber copy: the number below 7, else 0.
inline int SpriteNumberOf(int number) { return number < kTopNumber ? number : 0; }

// The closing animation: every tile goes off in the wave of its number,
// smallest number first.
inline constexpr float kClosingWave = 0.5f;      // between two waves
inline constexpr float kClosingShrink = 0.2f;    // down to kClosingLowScale
inline constexpr float kClosingGrow = 0.2f;      // back to the cell scale
inline constexpr float kClosingRise = 0.5f;      // the number rising while the tile grows back
inline constexpr float kClosingEndDelay = 0.5f;  // from the last landing text to the end screen
inline constexpr float kClosingLowScale = 0.6f;
inline constexpr float kClosingRiseDistance = 1.0f;
struct ClosingTile {
    Cell cell;
    int number = 0;
    float delay = 0.0f;  // wave index × kClosingWave
    constexpr bool operator==(const ClosingTile&) const = default;
};
// The tiles of the closing animation, columns outer, rows inner; empty
// cells take no part.
std::vector<ClosingTile> ClosingWaves(const Numbers& board);
// When the end screen loads, from the start of the closing animation.
float ClosingEndTime(const std::vector<ClosingTile>& tiles);

}  // namespace merge_seven
