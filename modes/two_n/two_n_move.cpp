/*
 * Computes a collapse or a cut in full without touching any tile. ResolveChain and ResolveCut work
 * on copies of the board, record snapshots of its phases, and both end in SettleBoard, which
 * closes the columns, refills them and tests for game over. Random numbers are used only for
 * refills after a collapse.
 */
#include "modes/two_n/two_n_move.hpp"

#include <algorithm>
#include <utility>

namespace two_n {

namespace {

// Every tile falls past the empty cells below it; the empty cells end at the
// top.
std::vector<Fall> MoveRest(Numbers& board) {
    board_value::Shown shown{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) shown[i][j] = board[i][j] != 0;
    }
    std::vector<Fall> falls = board_value::CloseColumns(shown);
    for (const Fall& fall : falls) {
        // With row 0 at the top, a column 4, 0, 0, 8, 2 becomes 0, 0, 4, 8, 2. Exchanging in 0
        // empties the source as the tile leaves it.
        board[fall.to.i][fall.to.j] = std::exchange(board[fall.from.i][fall.from.j], 0);
    }
    return falls;
}

Settle SettleBoard(Numbers board, bool afterCut, const Draw& draw) {
    Settle settle;
    settle.falls = MoveRest(board);
    settle.closed = board;
    for (int i = 0; i < kSize; ++i) {
        // After a cut only the top cell of a column is looked at.
        for (int j = 0; j < (afterCut ? 1 : kSize); ++j) {
            if (board[i][j] != 0) continue;
            // The scissors number is worked out from the closed board, which refills do not alter.
            const int number =
                afterCut ? ScissorsRefillNumber(settle.closed, {i, j}) : GetNewNumber(draw);
            settle.refills.push_back({{i, j}, number});
            board[i][j] = number;
        }
    }
    settle.final = board;
    settle.gameOver = IsOver(board);
    return settle;
}

}  // namespace

bool IsChain(const Numbers& board, const std::vector<Cell>& cells) {
    if (cells.size() < 2) return false;
    const int number = At(board, cells.front());
    if (number <= 0) return false;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (!OnBoard(cells[k]) || At(board, cells[k]) != number) return false;
        // Looks among the earlier cells only, so a cell visited twice breaks the chain.
        if (std::find(cells.begin(), cells.begin() + k, cells[k]) != cells.begin() + k) {
            return false;
        }
        if (k > 0 && !AreNeighbors(cells[k - 1], cells[k])) return false;
    }
    return true;
}

std::optional<Move> ResolveChain(const Numbers& board, const std::vector<Cell>& chain,
                                 bool crazyTime, const Draw& draw) {
    if (!IsChain(board, chain)) return std::nullopt;
    Move move;
    move.chain = chain;
    move.target = chain.back();
    move.factor = CrazyFactor(crazyTime);
    Numbers tiles = board;
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        // For three cells, copy 0 leaves at 0 and copy 1 at one kChainMove, so mergeTime is two of
        // them.
        move.slides.push_back({chain[k], chain[k + 1], static_cast<float>(k) * kChainMove});
        tiles[chain[k].i][chain[k].j] = 0;
    }
    // Taken before the target gets its value, so it still shows the old number there.
    move.emptied = tiles;
    move.mergeTime = static_cast<float>(chain.size() - 1) * kChainMove;
    move.value = ChainValue(At(board, move.target), static_cast<int>(chain.size()));
    move.points = ChainPoints(move.value, crazyTime);
    move.praise = PraiseForChain(static_cast<int>(chain.size()));
    tiles[move.target.i][move.target.j] = move.value;
    move.merged = tiles;
    move.settle = SettleBoard(tiles, false, draw);
    return move;
}

std::optional<Cut> ResolveCut(const Numbers& board, std::optional<Cell> cell) {
    if (!cell || !OnBoard(*cell) || At(board, *cell) == 0) return std::nullopt;
    Cut cut;
    cut.cell = *cell;
    cut.emptied = board;
    cut.emptied[cell->i][cell->j] = 0;
    // The empty Draw is never called: after a cut the refill takes the scissors number.
    cut.settle = SettleBoard(cut.emptied, true, Draw{});
    return cut;
}

}  // namespace two_n
