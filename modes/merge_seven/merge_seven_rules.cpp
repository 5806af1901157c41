/*
 * Answers questions about a board value and plans the animations that follow from it. NumberAt is
 * the common reader, so cells off the board or with odd values count as empty throughout, except
 * in IsValidBoard. FindGroup gathers equal neighbours through Collect, and PlanSlides turns such a
 * group and its layer steps into moving copies. ClosingWaves and ClosingEndTime schedule the end
 * of a game.
 */
#include "modes/merge_seven/merge_seven_rules.hpp"

#include <algorithm>
#include <cstdlib>

namespace merge_seven {

namespace {

bool Contains(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

void Collect(const Numbers& board, Cell at, int number, std::vector<Cell>& group) {
    for (Cell n : FourNeighbors(at)) {
        // The group doubles as the visited list; without the Contains test two equal neighbours
        // would call each other forever.
        if (NumberAt(board, n) == number && !Contains(group, n)) {
            group.push_back(n);
            Collect(board, n, number, group);
        }
    }
}

template <typename F>
void ForEachCell(F&& f) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) f(Cell{i, j});
    }
}

}  // namespace

int NumberAt(const Numbers& board, Cell c) {
    if (!OnBoard(c)) return 0;
    const int n = board[static_cast<std::size_t>(c.i)][static_cast<std::size_t>(c.j)];
    return IsTileNumber(n) ? n : 0;
}

bool IsValidBoard(const Numbers& board) {
    bool valid = true;
    ForEachCell([&](Cell c) {
        // Reads the raw value, since NumberAt would turn an invalid number into 0 and hide it.
        const int n = board[static_cast<std::size_t>(c.i)][static_cast<std::size_t>(c.j)];
        if (n < 0 || n > kTopNumber) valid = false;
    });
    return valid;
}

bool IsOver(const Numbers& board) { return TileCount(board) == kSize * kSize; }

int GetMaxNumber(const Numbers& board) {
    // The -1 of an empty board makes CreateNewChess offer a single 1.
    int best = -1;
    ForEachCell([&](Cell c) {
        if (!IsEmpty(board, c)) best = std::max(best, NumberAt(board, c));
    });
    return best;
}

int TileCount(const Numbers& board) {
    int count = 0;
    ForEachCell([&](Cell c) { count += IsEmpty(board, c) ? 0 : 1; });
    return count;
}

int GameOverSum(const Numbers& board) {
    int sum = 0;
    ForEachCell([&](Cell c) { sum += NumberAt(board, c); });
    return sum;
}

std::vector<Cell> FindGroup(const Numbers& board, Cell start) {
    std::vector<Cell> group{start};
    const int number = NumberAt(board, start);
    if (number != 0) Collect(board, start, number, group);
    return group;
}

std::vector<Cell> FindFirstGroup(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            // The cell where the walk first meets a group becomes its root, and so the place where
            // the merge gathers.
            auto group = FindGroup(board, {i, j});
            if (static_cast<int>(group.size()) >= kMinGroup) return group;
        }
    }
    return {};
}

std::vector<Slide> PlanSlides(const std::vector<Cell>& group, const std::vector<int>& steps,
                              int number) {
    std::vector<Slide> slides;
    const int layers = LayerCount(steps);
    for (std::size_t c = 1; c < group.size(); ++c) {
        bool emptied = false;  // the first copy takes the look; the cell is blank after it
        for (std::size_t u = 0; u < group.size(); ++u) {
            // A cell with two neighbours one step closer gets two slides: in a 2 × 2 group the
            // corner opposite the root moves to both others, the first copy with the number and
            // the second blank.
            if (u == c || !Adjacent(group[c], group[u]) || steps[c] != steps[u] + 1) continue;
            // With layers = 3, a cell at step 2 leaves after one wave and one at step 1 after two,
            // reaching the root at 0.45 s.
            slides.push_back({group[c], group[u], emptied ? 0 : number, layers - steps[c]});
            emptied = true;
        }
    }
    return slides;
}

Praise PraiseForCascade(int merges) {
    if (merges >= 4) return Praise::Wonderful;
    if (merges == 3) return Praise::Cool;
    if (merges == 2) return Praise::Good;
    return Praise::None;
}

std::vector<ClosingTile> ClosingWaves(const Numbers& board) {
    std::vector<int> numbers;
    ForEachCell([&](Cell c) {
        const int n = NumberAt(board, c);
        if (n != 0 && !std::count(numbers.begin(), numbers.end(), n)) numbers.push_back(n);
    });
    std::sort(numbers.begin(), numbers.end());
    std::vector<ClosingTile> tiles;
    ForEachCell([&](Cell c) {
        const int n = NumberAt(board, c);
        if (n == 0) return;
        // The wave is the rank among the numbers present, so gaps cost no time: with only 2 and 5
        // on the board, the twos start at 0 s and the fives at 0.5 s.
        const auto wave = std::find(numbers.begin(), numbers.end(), n) - numbers.begin();
        tiles.push_back({c, n, static_cast<float>(wave) * kClosingWave});
    });
    return tiles;
}

float ClosingEndTime(const std::vector<ClosingTile>& tiles) {
    float last = 0.0f;
    for (const ClosingTile& t : tiles) last = std::max(last, t.delay);
    // Adds 1.2 s to the last wave's delay, giving 1.7 s for two waves; an empty list still takes
    // 1.2 s.
    return last + kClosingShrink + kClosingRise + kClosingEndDelay;
}

}  // namespace merge_seven
