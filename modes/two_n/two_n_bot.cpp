#include "modes/two_n/two_n_bot.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "modes/two_n/two_n_move.hpp"

namespace two_n {

namespace {

int Index(Cell c) { return c.i * kSize + c.j; }

// Boards of huge equal regions (only from a damaged file) would have more
// states than a bot can wait for; the moves found within this many are listed.
constexpr std::size_t kMaxSearchStates = 100'000;

// Depth-first growth of chains; each (cells, last cell) state is explored
// once, so a set reached in several orders yields one move.
void GrowChains(const Numbers& board, std::vector<Cell>& chain, std::uint32_t mask,
                std::unordered_set<std::uint64_t>& seen, std::vector<std::vector<Cell>>& out) {
    const std::uint64_t state = (static_cast<std::uint64_t>(mask) << 5) | Index(chain.back());
    if (seen.size() >= kMaxSearchStates || !seen.insert(state).second) return;
    if (chain.size() >= 2) out.push_back(chain);
    for (Cell n : FourNeighbors(chain.back())) {
        const std::uint32_t bit = 1u << Index(n);
        if ((mask & bit) || At(board, n) != At(board, chain.back())) continue;
        chain.push_back(n);
        GrowChains(board, chain, mask | bit, seen, out);
        chain.pop_back();
    }
}

const std::vector<Cell>& Pick(const std::vector<std::vector<Cell>>& moves, const Draw& draw) {
    const int n = static_cast<int>(moves.size());
    return moves[static_cast<std::size_t>(std::clamp(draw(0, n), 0, n - 1))];
}

}  // namespace

std::vector<std::vector<Cell>> LegalMoves(const Numbers& board) {
    std::vector<std::vector<Cell>> moves;
    std::unordered_set<std::uint64_t> seen;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (!OneCanAdd(board, {i, j})) continue;
            std::vector<Cell> chain{{i, j}};
            GrowChains(board, chain, 1u << Index({i, j}), seen, moves);
        }
    }
    return moves;
}

int PointsOf(const Numbers& board, const std::vector<Cell>& chain) {
    if (!IsChain(board, chain)) return 0;
    return ChainPoints(ChainValue(At(board, chain.back()), static_cast<int>(chain.size())), false);
}

std::optional<std::vector<Cell>> GreedyMove(const Numbers& board, const Draw& draw) {
    const auto moves = LegalMoves(board);
    if (moves.empty()) return std::nullopt;
    int best = 0;
    for (const auto& m : moves) best = std::max(best, PointsOf(board, m));
    std::vector<std::vector<Cell>> top;
    std::copy_if(moves.begin(), moves.end(), std::back_inserter(top),
                 [&](const auto& m) { return PointsOf(board, m) == best; });
    return Pick(top, draw);
}

std::optional<std::vector<Cell>> RandomMove(const Numbers& board, const Draw& draw) {
    const auto moves = LegalMoves(board);
    if (moves.empty()) return std::nullopt;
    return Pick(moves, draw);
}

}  // namespace two_n
