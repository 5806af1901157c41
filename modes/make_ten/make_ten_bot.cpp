/*
 * Scores legal moves and lets two simple players choose among them; the picking itself is left to
 * the shared board_value helpers, which get their randomness from the caller's draw.
 */
#include "modes/make_ten/make_ten_bot.hpp"

#include "core/move_pick.hpp"
#include "modes/make_ten/make_ten_move.hpp"
#include "modes/make_ten/make_ten_search.hpp"

namespace make_ten {

int PointsOf(const Numbers& board, const std::vector<Cell>& path) {
    const auto kind = KindOf(board, path);
    if (!kind) return 0;
    // KindOf accepts a doubling only for two cells with equal numbers, so path[1] speaks for both.
    return *kind == MoveKind::MakeTen ? MakeTenPoints(false)
                                      : DoublePoints(At(board, path[1]), false);
}

std::optional<std::vector<Cell>> GreedyMove(const Numbers& board, const Draw& draw) {
    return board_value::GreedyPick(
        LegalMoves(board), [&](const std::vector<Cell>& m) { return PointsOf(board, m); }, draw);
}

std::optional<std::vector<Cell>> RandomMove(const Numbers& board, const Draw& draw) {
    return board_value::RandomPick(LegalMoves(board), draw);
}

}  // namespace make_ten
