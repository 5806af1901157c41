#include "modes/make_ten/make_ten_bot.hpp"

#include <algorithm>

#include "modes/make_ten/make_ten_move.hpp"
#include "modes/make_ten/make_ten_search.hpp"

namespace make_ten {

namespace {

const std::vector<Cell>& Pick(const std::vector<std::vector<Cell>>& moves, const Draw& draw) {
    const int n = static_cast<int>(moves.size());
    return moves[static_cast<std::size_t>(std::clamp(draw(0, n), 0, n - 1))];
}

}  // namespace

int PointsOf(const Numbers& board, const std::vector<Cell>& path) {
    const auto kind = KindOf(board, path);
    if (!kind) return 0;
    return *kind == MoveKind::MakeTen ? MakeTenPoints(false)
                                      : DoublePoints(At(board, path[1]), false);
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

}  // namespace make_ten
