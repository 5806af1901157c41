#pragma once
// The refresh's reshuffle over plain values: the permutation draw and the
// hand-over of each cell's content. Cells are in collected order, columns
// outer and rows inner (index = column × 5 + row).
#include <array>
#include <vector>

namespace engine {
class Random;
}

namespace tools {

inline constexpr int kCells = 25;
using Permutation = std::array<int, kCells>;

// A random permutation of 0..24: draws uniform values until each has come
// once, in order of first appearance.
Permutation RandomIndex(engine::Random& random);

// True when p holds each of 0..24 exactly once.
bool IsPermutation(const Permutation& p);

// Cell k receives the content of cell p[k] (the refresh's hand-over).
template <class T>
std::array<T, kCells> Permute(const std::array<T, kCells>& cells, const Permutation& p) {
    std::array<T, kCells> out{};
    for (int k = 0; k < kCells; ++k) out[k] = cells[p[k]];
    return out;
}

// Appends every element of a 5 × 5 board ([column][row]) to rowList, columns
// outer and rows inner, unless already present.
template <class Board, class T>
void CopyRowData(std::vector<T>& rowList, const Board& srcArr) {
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const T& item = srcArr[i][j];
            bool present = false;
            for (const T& have : rowList) present = present || have == item;
            if (!present) rowList.push_back(item);
        }
    }
}

}  // namespace tools
