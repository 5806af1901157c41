#pragma once
// Match Two's rules over a plain board of numbers: the five-of-each fresh
// board, the picture of a number, the eight neighbours, the merge test, the
// next-number draw and the game-over search. Numbers are powers of two.
#include <array>
#include <functional>
#include <vector>

#include "core/board_value.hpp"

namespace match_two {

inline constexpr int kSize = board_value::kSize;
// Powers dealt to a fresh board: 2^0 .. 2^4, five places each.
inline constexpr int kStartPowers = 5;
// From this largest number on, new tiles grow with the board.
inline constexpr int kLargeBoard = 256;

using board_value::Cell;
// Numbers by [column][row].
using board_value::Numbers;

// A merge the player can make: first flies onto target.
struct MergeChoice {
    Cell first;
    Cell target;
    constexpr bool operator==(const MergeChoice&) const = default;
};

using board_value::Draw;

using board_value::EightNeighbors;
using board_value::OnBoard;
// True when b is one of a's eight neighbours.
bool IsNeighbor(Cell a, Cell b);

// Whole log2 of a number (0 for numbers below 2).
int Log2(int number);
// A tile's colour class (SpriteNumber): (log2(n) mod 10) + 1, pictures "1".."10".
inline int SpriteNumberOf(int realNum) { return Log2(realNum) % 10 + 1; }
// The picture of the announced next number: log2(n) + 1 up to 512, then one
// picture per ten doublings (1024 .. 2^19 show "2").
int NextNumberPicture(int number);

// Taken places of a fresh board: [power][place], five places per power.
using InitFinish = std::array<std::array<bool, kSize>, kStartPowers>;
// Takes the first free place of `power` and returns 2^power; 0 when full.
int Assign(InitFinish& finish, int power);
// A full power falls back to the first other power with a free place, in
// ascending order; 0 when every place is taken.
int AssignByFull(InitFinish& finish, int power);
// Deals one fresh tile: draws the wanted power (20 % each), then takes a place.
int AssignNumber(InitFinish& finish, const Draw& draw);
// A fresh board dealt column by column, top to bottom: five each of 1..16.
Numbers FreshBoard(const Draw& draw);

// 20 % each of 1, 2, 4, 8, 16 (also the announcement before a board exists).
int RandomNum(const Draw& draw);
// Largest number on the board (hidden cells included).
int MaxNumber(const Numbers& board);
// The number of the next new tile: RandomNum below kLargeBoard, else 2^k with
// k uniform in 0..log2(max / 16).
int GetNextNumber(const Numbers& board, const Draw& draw);

// True when the two numbers may merge: equal, positive, and their double
// still fits.
bool CanMerge(int a, int b);
// True when target is a neighbour of first with a number it can merge with.
bool CanAdd(const Numbers& board, Cell first, Cell target);
// True when some neighbour of the cell can merge with it.
bool AutoAdd(const Numbers& board, Cell c);
// True when no tile has a neighbour to merge with.
bool IsOver(const Numbers& board);

}  // namespace match_two
