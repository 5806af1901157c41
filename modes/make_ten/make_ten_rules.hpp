#pragma once
// Make Ten's rules as computations over a plain board of numbers: the deal of
// the fixed tile set, the picture rule, the eight-neighbour order, the refill
// draws (after a merge and after a scissors cut), points and praise.
// The controller applies these results at the moments of its animation.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/board_value.hpp"
#include "core/praise_table.hpp"

namespace make_ten {

inline constexpr int kSize = board_value::kSize;
inline constexpr int kTen = 10;  // the sum a path must reach, and the first doubling number

// Timings of this mode, in seconds.
inline constexpr float kMoveTime = 0.15f;      // every slide: path copies, doubling, falls, refills
inline constexpr float kSelectShrink = 0.1f;   // a selected tile shrinking to kSelectedScale
inline constexpr float kSelectedScale = 0.8f;  // selected tiles and moving copies
inline constexpr float kRefillDelay = 0.3f;    // from the columns starting to close to the refill
inline constexpr float kRefillRise = 2.0f;     // new tiles start this far above the top cell
inline constexpr float kCutShrink = 0.2f;      // the cut tile's copy shrinking to nothing
inline constexpr float kCrazyOfferDelay = 0.1f;  // rest of the board to the Crazy Time offer

using board_value::Cell;
// Numbers by [column][row]; 0 = a hidden (consumed, not yet refilled) tile.
using board_value::Draw;
using board_value::Numbers;

using board_value::At;
using board_value::EightNeighbors;
using board_value::OnBoard;

// True when b is one of the eight cells around a.
bool AreNeighbors(Cell a, Cell b);
// True when every cell holds a number (no tile hidden).
bool IsFull(const Numbers& board);

// The numbers a fresh board deals, by [a][b] as the draws pick them: four
// each of 1 to 6 and one 7.
inline constexpr Numbers kInitNumber{
    {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {6, 6, 6, 6, 7}}};
// Deals one number out of the pool: an entry a, b is drawn (a first) until
// one not yet dealt (not 0) comes; it is taken and set to 0.
int InitAssignNumber(Numbers& pool, const Draw& draw);
// A fresh board: cells dealt column by column, each column top to bottom.
Numbers FreshBoard(const Draw& draw);

// The picture of a tile of number n: n itself for 1..10, the whole part of
// log2(n ÷ 10) above 10 (1 once n ÷ 10 exceeds 2048), 0 (no picture, the
// empty tint) for 0; nothing for a negative number (the tile keeps its look).
std::optional<int> SpriteNumberOf(int n);

// A new number after a merge: 1..7, a 7 redrawn as 7, 6 or 5, so 1 to 4 come
// 3 times in 21, 5 and 6 4 times and 7 once.
int RefillNumber(const Draw& draw);
// The number dealt into the top cell of a column closed by a scissors cut,
// from its neighbours' numbers (a hidden tile counts with the number it last
// had): 10 minus the first neighbour in 3..7; else 10 − N − M for the first
// neighbour N of at most 2 and neighbour M of N with N + M at most 7; when
// neither exists, the smallest neighbour number.
int ScissorsRefillNumber(const Numbers& lastNumbers, Cell top);

// The Crazy Time multiplier of a merge's points.
inline int CrazyFactor(bool crazyTime) { return crazyTime ? 2 : 1; }
// Points of making ten; the path's length does not count.
inline int MakeTenPoints(bool crazyTime) { return kTen * CrazyFactor(crazyTime); }
// The number two joined tiles of v make (kept within 32 bits).
int DoubledNumber(int v);
// Points of doubling two tiles of v: the new number, times the multiplier.
int DoublePoints(int v, bool crazyTime);

// The praise banner for making ten with a path of `count` tiles.
using praise_table::Praise;
Praise PraiseForPath(int count);
// Sound and banner picture of a praise ("" for None).
inline const char* PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }
inline const char* PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }

}  // namespace make_ten
