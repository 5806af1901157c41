#pragma once
// After a refresh's reshuffle some modes make sure the board offers a move:
// a pair (or Make Ten's set summing to 10) is moved to the front of the
// collected order, so it ends in the top cells of the first column. Plain
// values: the numbers in collected order (index = column × 5 + row).
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tools {

using Numbers = std::array<int, 25>;

// Match Two and 2N: the first pair a < b of equal numbers.
std::optional<std::pair<int, int>> FirstEqualPair(const Numbers& n);
// Add Three: the first pair a < b that merges there (1 and 2, or equal from 3 up).
std::optional<std::pair<int, int>> FirstAddThreePair(const Numbers& n);

// Make Ten's set extension: from the last listed position on, appends
// positions whose numbers keep the sum at most 10 (stopping at exactly 10).
void SetIndexListCount(std::vector<int>& indexList, const Numbers& n);
// Sum of the numbers at the listed positions.
int GetTotalSum(const Numbers& n, const std::vector<int>& indexList);
// Make Ten: an equal pair of 10 or more, else the first set summing to
// exactly 10; empty when the board has neither.
std::vector<int> MakeTenFrontSet(const Numbers& n);

// The q-th listed position exchanges its content with position q, in order.
template <class T>
void MoveToFront(std::array<T, 25>& cells, const std::vector<int>& positions) {
    for (std::size_t q = 0; q < positions.size() && q < cells.size(); ++q) {
        const int p = positions[q];
        if (p < 0 || p >= static_cast<int>(cells.size())) continue;
        std::swap(cells[q], cells[static_cast<std::size_t>(p)]);
    }
}

}  // namespace tools
