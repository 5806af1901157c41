#pragma once
// Plus One's rules as computations over a plain board of numbers: the
// no-repeat fresh board, group search, distance layering and move targets of
// a merge, the falling plan, the cascade scan, scoring, health and praise.
// The controller applies these results at the moments of its animation.
#include <array>
#include <optional>
#include <vector>

#include "core/board_steps.hpp"
#include "core/board_value.hpp"
#include "core/group_layers.hpp"
#include "core/praise_table.hpp"

namespace plus_one {

inline constexpr int kSize = board_value::kSize;
inline constexpr int kMaxHealth = 5;
inline constexpr int kMinGroup = 3;

// Timings of one move, in seconds.
inline constexpr float kWave = 0.1f;         // one wave of the gathering
inline constexpr float kFall = 0.2f;         // a tile falling into an emptied cell
inline constexpr float kRefillDelay = 0.3f;  // from the merge to the refill
inline constexpr float kRefillMove = 0.2f;   // a new tile dropping in
inline constexpr float kScanDelay = 0.15f;   // from the last landing to the next scan
inline constexpr float kRefillRise = 2.0f;   // new tiles start this far above the top cell

using board_value::Cell;
// Numbers by [column][row]; 0 = no number.
using board_value::Numbers;
// Which cells show a tile, by [column][row].
using Visible = board_value::Shown;

// Four neighbours in the board's order: left, above, below, right.
using board_value::FourNeighbors;

// The 4-connected group of equal numbers around start, in depth-first
// discovery order; start comes first.
std::vector<Cell> FindGroup(const Numbers& board, Cell start);

// Distance of every group tile to the first one (the gathering cell), through
// the group, and the number of layers.
using board_value::LayerCount;
using board_value::LayerSteps;
// For every group tile after the first, the index of the group tile it moves
// onto: the first tile of the group that is its neighbour and one step
// closer. -1 for the first tile.
std::vector<int> MoveTargets(const std::vector<Cell>& group, const std::vector<int>& steps);
// Delay before the tile of this step starts moving, in a merge of L layers.
inline float MoveDelay(int layers, int step) { return static_cast<float>(layers - step) * kWave; }

// The first group of three or more found walking columns outer, rows inner;
// its first tile is the gathering cell. Nothing on a calm board.
std::optional<std::vector<Cell>> FindFirstGroup(const Numbers& board);

// One tile falling from `from` into the emptied cell `to`.
using FallMove = board_value::Fall;
// The fall that closes every column downwards; hidden cells end at the top.
// `visible` is updated to the state after the fall.
inline std::vector<FallMove> PlanFall(Visible& visible) {
    return board_value::CloseColumns(visible);
}
// The hidden cells, columns outer, rows inner (the refill order).
std::vector<Cell> HiddenCells(const Visible& visible);

// Points of a merge of n tiles of number v (doubled during Crazy Time).
inline int MergePoints(int n, int v, bool crazyTime) { return n * v * (crazyTime ? 2 : 1); }

// Health after a tap that merges nothing (never below 0).
inline int HealthAfterMiss(int health) { return health > 0 ? health - 1 : 0; }
// Health after a cascade merge: one point back, up to the full bar.
inline int HealthAfterCascade(int health) {
    return health >= 0 && health < kMaxHealth ? health + 1 : health;
}

// The praise for a combo chain when the board comes to rest.
using praise_table::Praise;
Praise PraiseForCombo(int combo);
// Sound and banner picture of a praise ("" for None).
inline const char* PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }
inline const char* PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }
// Entry of the move-sound list for the n-th cascade merge (1..8, 8 from then on).
inline int ComboClipIndex(int combo) { return combo < 9 ? combo : 8; }

// Picture of a number: the pictures "1".."10" repeat every ten numbers.
inline int PictureOf(int realNum) {
    const int k = realNum % 10;
    return k == 0 ? 10 : k;
}
// The tile's SpriteNumber: the number modulo 10.
inline int SpriteNumberOf(int realNum) { return realNum % 10; }

// Uniform integer in [a, b), the program's one random source.
using board_value::Draw;
// The starting numbers of a fresh board.
inline constexpr std::array<int, 5> kStartNumbers{1, 2, 3, 4, 5};
// A starting number other than compareNumber.
int GetDifferentOneNumber(int compareNumber, const Draw& draw);
// A starting number other than both.
int GetDifferentTwoNumber(int firstNumber, int secondNumber, const Draw& draw);
// The starting number of cell [i, j], given the cells to the left and above
// (already numbered: cells are filled column by column, top to bottom).
int AvoidRepeat(const Numbers& board, int i, int j, const Draw& draw);
// A whole fresh board.
Numbers FreshBoard(const Draw& draw);

}  // namespace plus_one
