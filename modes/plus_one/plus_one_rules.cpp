#include "modes/plus_one/plus_one_rules.hpp"

#include <algorithm>
#include <iterator>

#include "core/global_manager.hpp"

namespace plus_one {

namespace {

bool OnBoard(Cell c) { return c.i >= 0 && c.i < kSize && c.j >= 0 && c.j < kSize; }

bool Adjacent(Cell a, Cell b) { return std::abs(a.i - b.i) + std::abs(a.j - b.j) == 1; }

bool Contains(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

void Collect(const Numbers& board, Cell at, std::vector<Cell>& group) {
    const int number = board[at.i][at.j];
    for (Cell n : FourNeighbors(at)) {
        if (board[n.i][n.j] == number && !Contains(group, n)) {
            group.push_back(n);
            Collect(board, n, group);
        }
    }
}

int DrawFrom(const std::vector<int>& values, const Draw& draw) {
    if (values.empty()) return kStartNumbers[0];
    const int k = draw(0, static_cast<int>(values.size()));
    return values[static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(values.size()) - 1))];
}

}  // namespace

std::vector<Cell> FourNeighbors(Cell c) {
    std::vector<Cell> out;
    for (Cell n :
         {Cell{c.i - 1, c.j}, Cell{c.i, c.j - 1}, Cell{c.i, c.j + 1}, Cell{c.i + 1, c.j}}) {
        if (OnBoard(n)) out.push_back(n);
    }
    return out;
}

std::vector<Cell> FindGroup(const Numbers& board, Cell start) {
    std::vector<Cell> group{start};
    if (OnBoard(start)) Collect(board, start, group);
    return group;
}

std::vector<int> LayerSteps(const std::vector<Cell>& group) {
    std::vector<int> steps(group.size(), -1);
    if (group.empty()) return steps;
    steps[0] = 0;
    std::vector<std::size_t> layer{0};
    std::vector<std::size_t> rest;
    for (std::size_t k = 1; k < group.size(); ++k) rest.push_back(k);
    for (int step = 1; !layer.empty(); ++step) {
        std::vector<std::size_t> next;
        for (std::size_t a : layer) {
            for (std::size_t b : rest) {
                if (steps[b] < 0 && Adjacent(group[a], group[b])) {
                    steps[b] = step;
                    next.push_back(b);
                }
            }
        }
        std::erase_if(rest, [&](std::size_t b) { return steps[b] >= 0; });
        layer = std::move(next);
    }
    return steps;
}

int LayerCount(const std::vector<int>& steps) {
    if (steps.empty()) return 0;
    return *std::max_element(steps.begin(), steps.end()) + 1;
}

std::vector<int> MoveTargets(const std::vector<Cell>& group, const std::vector<int>& steps) {
    std::vector<int> targets(group.size(), -1);
    for (std::size_t t = 1; t < group.size(); ++t) {
        for (std::size_t u = 0; u < group.size(); ++u) {
            if (u != t && Adjacent(group[t], group[u]) && steps[u] == steps[t] - 1) {
                targets[t] = static_cast<int>(u);
                break;
            }
        }
    }
    return targets;
}

std::optional<std::vector<Cell>> FindFirstGroup(const Numbers& board) {
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            auto group = FindGroup(board, {i, j});
            if (static_cast<int>(group.size()) >= kMinGroup) return group;
        }
    }
    return std::nullopt;
}

std::vector<FallMove> PlanFall(Visible& visible) {
    std::vector<FallMove> moves;
    for (int i = 0; i < kSize; ++i) {
        for (int j = kSize - 1; j >= 0; --j) {
            if (visible[i][j]) continue;
            for (int k = j - 1; k >= 0; --k) {
                if (!visible[i][k]) continue;
                moves.push_back({{i, k}, {i, j}});
                visible[i][k] = false;  // its copy is on the way; the pass goes on past it
                visible[i][j] = true;
                break;
            }
        }
    }
    return moves;
}

std::vector<Cell> HiddenCells(const Visible& visible) {
    std::vector<Cell> out;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (!visible[i][j]) out.push_back({i, j});
        }
    }
    return out;
}

Praise PraiseForCombo(int combo) {
    if (combo >= 7) return Praise::Wonderful;
    if (combo >= 5) return Praise::Cool;
    if (combo >= 3) return Praise::Good;
    return Praise::None;
}

const char* PraiseSound(Praise praise) {
    switch (praise) {
        case Praise::Good:
            return "Audio/good";
        case Praise::Cool:
            return "Audio/nice";
        case Praise::Wonderful:
            return "Audio/excellent";
        case Praise::None:
            break;
    }
    return "";
}

const char* PraiseBanner(Praise praise) {
    switch (praise) {
        case Praise::Good:
            return GlobalManager::GoodPath;
        case Praise::Cool:
            return GlobalManager::CoolPath;
        case Praise::Wonderful:
            return GlobalManager::WonderfulPath;
        case Praise::None:
            break;
    }
    return "";
}

int GetDifferentOneNumber(int compareNumber, const Draw& draw) {
    return GetDifferentTwoNumber(compareNumber, compareNumber, draw);
}

int GetDifferentTwoNumber(int firstNumber, int secondNumber, const Draw& draw) {
    std::vector<int> values;
    std::copy_if(kStartNumbers.begin(), kStartNumbers.end(), std::back_inserter(values),
                 [&](int v) { return v != firstNumber && v != secondNumber; });
    return DrawFrom(values, draw);
}

int AvoidRepeat(const Numbers& board, int i, int j, const Draw& draw) {
    if (i == 0 && j == 0) {
        return DrawFrom(std::vector<int>(kStartNumbers.begin(), kStartNumbers.end()), draw);
    }
    if (i == 0) return GetDifferentOneNumber(board[i][j - 1], draw);
    if (j == 0) return GetDifferentOneNumber(board[i - 1][j], draw);
    return GetDifferentTwoNumber(board[i - 1][j], board[i][j - 1], draw);
}

Numbers FreshBoard(const Draw& draw) {
    Numbers board{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) board[i][j] = AvoidRepeat(board, i, j, draw);
    }
    return board;
}

}  // namespace plus_one
