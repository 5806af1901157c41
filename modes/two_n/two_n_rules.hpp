#pragma once
// 2N's rules as computations over a plain board of numbers: the deal from the
// fixed pool with the repair that guarantees an equal pair, the picture rule,
// the four-neighbour order, the chain value, the refill draws (after a
// collapse and after a scissors cut), points, praise and game over.
// The controller applies these results at the moments of its animation.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/board_value.hpp"
#include "core/praise_table.hpp"

namespace two_n {

inline constexpr int kSize = board_value::kSize;

// Timings of this mode, in seconds.
inline constexpr float kChainMove = 0.15f;       // one copy sliding to the next chain tile
inline constexpr float kSelectShrink = 0.1f;     // a chain tile shrinking to kSelectedScale
inline constexpr float kSelectedScale = 0.8f;    // chain tiles and moving copies
inline constexpr float kGrow = 0.1f;             // the collapsed tile growing back to full size
inline constexpr float kFall = 0.1f;             // a tile falling into an emptied cell
inline constexpr float kRefillDelay = 0.3f;      // from the columns starting to close to the refill
inline constexpr float kRefillDrop = 0.2f;       // a new tile dropping in
inline constexpr float kRefillRise = 2.0f;       // new tiles start this far above the top cell
inline constexpr float kCutShrink = 0.2f;        // the cut tile's copy shrinking to nothing
inline constexpr float kCrazyOfferDelay = 0.1f;  // rest of the board to the Crazy Time offer

using board_value::Cell;
// Numbers by [column][row]; 0 = an empty cell (only while tiles move).
using board_value::Draw;
using board_value::Numbers;

using board_value::At;
using board_value::FourNeighbors;
using board_value::OnBoard;

// True when a and b are direct (not diagonal) neighbours.
inline bool AreNeighbors(Cell a, Cell b) { return board_value::ShareSide(a, b); }

// The dealing pool by [a][b] as the draws pick it: nine 2s, eight 4s and
// eight 8s.
inline constexpr Numbers kInitNumber{
    {{2, 2, 2, 2, 2}, {2, 2, 2, 2, 4}, {4, 4, 4, 4, 4}, {4, 4, 8, 8, 8}, {8, 8, 8, 8, 8}}};
// Deals one number out of the pool: an entry a, b is drawn (a first) until
// one not yet dealt (not 0) comes; it is taken and set to 0.
int AssignNumber(Numbers& pool, const Draw& draw);
// True when the tile at c has a neighbour with its number.
bool OneCanAdd(const Numbers& board, Cell c);
// True when some tile has a neighbour with its number.
bool CheckCanAdd(const Numbers& board);
// The first cell in board order (columns outer, rows inner) other than c
// holding c's number.
std::optional<Cell> FindAnother(const Numbers& board, Cell c);
// The repair of a board without equal neighbours: for every cell X in board
// order, with Y = FindAnother(X), X exchanges its number with [0, 0] and then
// Y with [1, 0]; afterwards those two neighbours hold the same number.
Numbers ChangeChess(const Numbers& board);
// A fresh board: dealt column by column, each column top to bottom, and
// repaired when it has no equal neighbours.
Numbers FreshBoard(const Draw& draw);

// The picture of a tile of number n: log2(n) (2 → 1, 2048 → 11); 0, no
// picture, for an empty cell.
int SpriteNumberOf(int n);

// What a chain of k tiles of number n collapses into: the largest power of
// two not above n·k (kept within 32 bits).
int ChainValue(int n, int k);
// A new number after a collapse: 2, 4 or 8 with chances 33, 33 and 34 in 100.
int GetNewNumber(const Draw& draw);
// The number for the emptied top cell after a scissors cut: the first of its
// neighbours (left, below, right) below 10, else the first neighbour's.
int ScissorsRefillNumber(const Numbers& board, Cell top);
// True when no tile has a neighbour with its number: the game is over.
bool IsOver(const Numbers& board);

// The Crazy Time multiplier of a collapse's points.
inline int CrazyFactor(bool crazyTime) { return crazyTime ? 2 : 1; }
// Points of a collapse into `value` (kept within 32 bits).
int ChainPoints(int value, bool crazyTime);

// The praise banner for a chain of `count` tiles.
using praise_table::Praise;
Praise PraiseForChain(int count);
// Sound and banner picture of a praise ("" for None).
inline const char* PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }
inline const char* PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }

}  // namespace two_n
