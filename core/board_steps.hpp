#pragma once
// The steps a move's playback is made of, as plain values: copies sliding
// between cells, tiles falling in their columns, new tiles for the cells left
// open at the top, and the search that closes the columns.
#include <array>
#include <vector>

#include "core/board_value.hpp"

namespace board_value {

// A copy sliding from one cell to another, starting after `delay` seconds.
struct Slide {
    Cell from;
    Cell to;
    float delay = 0.0f;
};

// A tile falling in its column; every fall starts at once.
struct Fall {
    Cell from;
    Cell to;
    constexpr bool operator==(const Fall&) const = default;
};

// A new tile for an open cell, in creation order (columns outer, rows inner).
struct Refill {
    Cell cell;
    int number = 0;
};

// Which cells hold a tile, by [column][row].
using Shown = std::array<std::array<bool, kSize>, kSize>;

// Every shown tile falls past the open cells below it, walking each column
// from the bottom up; the open cells end at the top. `shown` becomes the
// board after the falls, which are in the order they are found.
std::vector<Fall> CloseColumns(Shown& shown);

}  // namespace board_value
