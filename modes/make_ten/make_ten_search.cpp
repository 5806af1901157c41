/*
 * Looks for moves on plain board numbers in three separate ways. FindTip grows one set of tiles
 * greedily, which is quick but can miss moves or find a set that no single path covers, so IsOver
 * checks its find against LegalMoves, which backtracks over real paths. The refresh search works
 * on the flat row form instead and ignores which tiles touch, because ApplyRefreshGuarantee then
 * moves its find to the front positions. No state outlives a call; the recursive helpers share
 * their set, path or visited states through reference parameters.
 */
#include "modes/make_ten/make_ten_search.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace make_ten {

namespace {

bool Contains(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

int Sum(const Numbers& board, const std::vector<Cell>& cells) {
    int sum = 0;
    for (Cell c : cells) sum += At(board, c);
    return sum;
}

// One step of the greedy set growth (the set never shrinks).
void ValueLessTen(const Numbers& board, Cell object, std::vector<Cell>& set) {
    const int sum = Sum(board, set);
    if (sum == kTen) return;
    // Each call either appends one tile or moves one step along the neighbour list of the set's
    // last tile, so the recursion ends. With a sum of 6, a neighbour of 5 would make 11 and is
    // passed over for the next one, while a 4 makes 10 and ends the growth.
    const int number = At(board, object);
    if (Contains(set, object) || number <= 0 || sum + number > kTen) {
        // Try the next neighbour of the set's last tile instead.
        const auto around = EightNeighbors(set.back());
        const auto at = std::find(around.begin(), around.end(), object);
        if (at != around.end() && at + 1 != around.end()) ValueLessTen(board, *(at + 1), set);
        return;
    }
    set.push_back(object);
    if (sum + number == kTen) return;
    // Deeper calls may already have grown the set, so a later neighbour here touches this tile but
    // not necessarily the set's last one. The set stays connected but can branch, which is why it
    // may not be a path.
    for (Cell n : EightNeighbors(object)) ValueLessTen(board, n, set);
}

bool Listed(const std::vector<int>& list, int t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

constexpr int kCells = kSize * kSize;

int Index(Cell c) { return c.i * kSize + c.j; }

// Boards of huge equal regions (only from a damaged file) would have more
// states than a bot can wait for; the moves found within this many are listed.
constexpr std::size_t kMaxSearchStates = 100'000;

// Depth-first growth of paths below 10; each (cells, last cell) state is
// explored once, so a set reached in several orders yields one move.
void GrowPaths(const Numbers& board, std::vector<Cell>& path, std::uint32_t mask, int sum,
               std::unordered_set<std::uint64_t>& seen, std::vector<std::vector<Cell>>& out) {
    // An index runs from 0 to 24 and fits in the low five bits, so the mask of visited cells above
    // it never overlaps it. Cell (1, 2), for example, has index 7.
    const std::uint64_t state = (static_cast<std::uint64_t>(mask) << 5) | Index(path.back());
    if (seen.size() >= kMaxSearchStates || !seen.insert(state).second) return;
    if (sum == kTen) {
        if (path.size() >= 2) out.push_back(path);
        return;
    }
    for (Cell n : EightNeighbors(path.back())) {
        const int number = At(board, n);
        const std::uint32_t bit = 1u << Index(n);
        // All numbers that join are positive, so the sum only rises and a branch can be dropped as
        // soon as it would pass 10.
        if ((mask & bit) || number <= 0 || number >= kTen || sum + number > kTen) continue;
        path.push_back(n);
        GrowPaths(board, path, mask | bit, sum + number, seen, out);
        // Takes the tile back out so that the next neighbour extends the same path; the mask and
        // sum are passed by value and need no undoing.
        path.pop_back();
    }
}

}  // namespace

std::vector<Cell> FindTip(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Cell c{i, j};
            const int number = At(board, c);
            if (number >= kTen) {
                for (Cell n : EightNeighbors(c)) {
                    if (At(board, n) == number) return {c, n};
                }
                continue;
            }
            if (number <= 0) continue;
            for (Cell n : EightNeighbors(c)) {
                // A fresh set for each first neighbour, because growth never removes a tile and a
                // bad first choice could not be undone.
                std::vector<Cell> set{c};
                ValueLessTen(board, n, set);
                if (Sum(board, set) == kTen) return set;
            }
        }
    }
    return {};
}

// The full search runs only when the greedy one has found something; an empty tip ends the game
// without it.
bool IsOver(const Numbers& board) {
    // The greedy set may be one that no single path covers; a board without
    // any path must still end.
    return FindTip(board).empty() || LegalMoves(board).empty();
}

Row ToRow(const Numbers& board) {
    Row row{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) row[Index({i, j})] = board[i][j];
    }
    return row;
}

Numbers FromRow(const Row& row) {
    Numbers board{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) board[i][j] = row[Index({i, j})];
    }
    return board;
}

void SetIndexListCount(std::vector<int>& indexList, const Row& rowList) {
    if (indexList.empty()) return;
    const int last = indexList.back();
    // Nothing follows the last position, so a list ending there cannot be extended.
    if (last < 0 || last >= kCells - 1) return;
    const int a = GetTotalSum(rowList, indexList);
    for (int t = last; t < kCells; ++t) {
        if (rowList[t] > 9 || Listed(indexList, t)) continue;
        if (a + rowList[t] == kTen) {
            indexList.push_back(t);
            return;
        }
        if (a + rowList[t] <= 9) {
            indexList.push_back(t);
            SetIndexListCount(indexList, rowList);
        }
    }
}

int GetTotalSum(const Row& rowList, const std::vector<int>& indexList) {
    int sum = 0;
    for (int p : indexList) {
        // Positions outside the board add nothing to the sum.
        if (p >= 0 && p < kCells) sum += rowList[p];
    }
    return sum;
}

std::vector<int> RefreshFrontSet(const Row& rowList) {
    for (int a = 0; a < kCells; ++a) {
        if (rowList[a] < kTen) continue;
        for (int b = a + 1; b < kCells; ++b) {
            if (rowList[b] == rowList[a]) return {a, b};
        }
    }
    for (int s = 0; s < kCells; ++s) {
        if (rowList[s] > kTen) continue;
        std::vector<int> list{s};
        SetIndexListCount(list, rowList);
        // A lone 10 sums to 10 too, but it is no move.
        if (list.size() >= 2 && GetTotalSum(rowList, list) == kTen) return list;
    }
    return {};
}

Numbers ApplyRefreshGuarantee(const Numbers& shuffled) {
    Row row = ToRow(shuffled);
    const auto front = RefreshFrontSet(row);
    // For a pair at positions 3 and 7, position 0 swaps with 3 and then 1 with 7, which puts the
    // pair in two touching cells. Swapping only rearranges the numbers, and an empty front leaves
    // the board as shuffled.
    for (std::size_t q = 0; q < front.size(); ++q) std::swap(row[q], row[front[q]]);
    return FromRow(row);
}

std::vector<std::vector<Cell>> LegalMoves(const Numbers& board) {
    std::vector<std::vector<Cell>> moves;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Cell c{i, j};
            if (At(board, c) < kTen) continue;
            for (Cell n : EightNeighbors(c)) {
                // An equal pair is listed twice, once from each side, since the two directions end
                // on different cells.
                if (At(board, n) == At(board, c)) moves.push_back({c, n});
            }
        }
    }
    // Shared by all starting tiles: the same cells with the same last cell count once wherever the
    // path began, and the state limit covers the whole board, not each start.
    std::unordered_set<std::uint64_t> seen;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Cell c{i, j};
            const int number = At(board, c);
            if (number <= 0 || number >= kTen) continue;
            std::vector<Cell> path{c};
            GrowPaths(board, path, 1u << Index(c), number, seen, moves);
        }
    }
    return moves;
}

}  // namespace make_ten
