#include "modes/two_n/two_n_bot.hpp"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "core/move_pick.hpp"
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
    return board_value::GreedyPick(
        LegalMoves(board), [&](const std::vector<Cell>& m) { return PointsOf(board, m); }, draw);
}

std::optional<std::vector<Cell>> RandomMove(const Numbers& board, const Draw& draw) {
    return board_value::RandomPick(LegalMoves(board), draw);
}

}  // namespace two_n
