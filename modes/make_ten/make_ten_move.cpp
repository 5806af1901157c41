/*
 * Resolves a released path or a scissors cut into a complete value before anything is animated.
 * ResolveMove and ResolveCut check the input, hide the tiles that leave and record the board after
 * each phase, then both hand their tiles to SettleBoard, which closes the columns, refills the
 * gaps and looks for a remaining move. The caller's board is never changed; the work happens on a
 * Tiles copy.
 */
#include "modes/make_ten/make_ten_move.hpp"

#include <algorithm>

#include "modes/make_ten/make_ten_search.hpp"

namespace make_ten {

namespace {

// The tiles during a settle: a hidden tile keeps the number it last had,
// which the scissors refill rule reads.
struct Tiles {
    Numbers last{};
    board_value::Shown shown{};

    explicit Tiles(const Numbers& board) : last(board) {
        for (int i = 0; i < kSize; ++i) {
            for (int j = 0; j < kSize; ++j) shown[i][j] = board[i][j] != 0;
        }
    }
    void Hide(Cell c) { shown[c.i][c.j] = false; }
    // Turns hidden tiles into 0, the form in which every recorded board leaves this code.
    Numbers Visible() const {
        Numbers out{};
        for (int i = 0; i < kSize; ++i) {
            for (int j = 0; j < kSize; ++j) out[i][j] = shown[i][j] ? last[i][j] : 0;
        }
        return out;
    }
};

// The hidden cells end at the top; a fallen tile takes its number along and
// the cell it left is hidden at once, keeping its number.
std::vector<Fall> CloseColumns(Tiles& tiles) {
    std::vector<Fall> falls = board_value::CloseColumns(tiles.shown);
    // The copies run in list order, so a cell that is both left and landed on must be listed as a
    // source before it is listed as a destination.
    for (const Fall& fall : falls)
        tiles.last[fall.to.i][fall.to.j] = tiles.last[fall.from.i][fall.from.j];
    return falls;
}

Settle SettleBoard(Tiles tiles, bool afterCut, const Draw& draw) {
    Settle settle;
    settle.falls = CloseColumns(tiles);
    settle.closed = tiles.Visible();
    // Taken after the falls and before the first refill, so a scissors refill never reads a number
    // that this same loop has just placed.
    const Tiles beforeRefill = tiles;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (tiles.shown[i][j]) continue;
            // A cut looks around its column's top cell, {i, 0}, whichever row is being filled.
            // After a merge the draws are used column by column from row 0, so changing the loop
            // order changes the board for the same draws.
            const int number =
                afterCut ? ScissorsRefillNumber(beforeRefill.last, {i, 0}) : RefillNumber(draw);
            settle.refills.push_back({{i, j}, number});
            tiles.last[i][j] = number;
            tiles.shown[i][j] = true;
        }
    }
    settle.final = tiles.Visible();
    // Every cell is filled by now, so the hint and the game-over test see the board the player
    // will get.
    settle.tips = FindTip(settle.final);
    settle.gameOver = IsOver(settle.final);
    return settle;
}

// A path stays on the board, visits no cell twice and steps only between neighbours. The search
// covers just the cells before k, so a cell does not match itself.
bool IsPath(const std::vector<Cell>& path) {
    for (std::size_t k = 0; k < path.size(); ++k) {
        if (!OnBoard(path[k])) return false;
        if (std::find(path.begin(), path.begin() + k, path[k]) != path.begin() + k) return false;
        if (k > 0 && !AreNeighbors(path[k - 1], path[k])) return false;
    }
    return true;
}

}  // namespace

// The first number decides the kind: from 10 up only a pair of equals counts, below it each number
// must be 1 to 9 and the sum exactly 10. So 3, 3, 4 makes ten and 20, 20 doubles, while 20, 20, 20
// makes no move.
std::optional<MoveKind> KindOf(const Numbers& board, const std::vector<Cell>& path) {
    if (path.size() < 2 || !IsPath(path)) return std::nullopt;
    const int first = At(board, path.front());
    if (first >= kTen) {
        if (path.size() == 2 && At(board, path[1]) == first) return MoveKind::Double;
        return std::nullopt;
    }
    int sum = 0;
    for (Cell c : path) {
        const int number = At(board, c);
        if (number <= 0 || number >= kTen) return std::nullopt;
        sum += number;
    }
    if (sum == kTen) return MoveKind::MakeTen;
    return std::nullopt;
}

std::optional<Move> ResolveMove(const Numbers& board, const std::vector<Cell>& path, bool crazyTime,
                                const Draw& draw) {
    const auto kind = KindOf(board, path);
    if (!kind) return std::nullopt;
    Move move;
    move.kind = *kind;
    move.path = path;
    move.target = path.back();
    move.factor = CrazyFactor(crazyTime);
    Tiles tiles(board);
    // The last cell is left out: it stays visible as the target and still shows its old number in
    // `emptied`. With three cells the copies leave at 0 and 1 × kMoveTime, and the merge comes at
    // 2 × kMoveTime.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        move.slides.push_back({path[k], path[k + 1], static_cast<float>(k) * kMoveTime});
        tiles.Hide(path[k]);
    }
    move.emptied = tiles.Visible();
    move.mergeTime = static_cast<float>(path.size() - 1) * kMoveTime;
    if (*kind == MoveKind::MakeTen) {
        move.value = kTen;
        move.points = MakeTenPoints(crazyTime);
        move.praise = PraiseForPath(static_cast<int>(path.size()));
    } else {
        move.value = DoubledNumber(At(board, move.target));
        move.points = DoublePoints(At(board, move.target), crazyTime);
    }
    // Must follow the `emptied` snapshot and precede `merged`, since both are read from the same
    // tiles.
    tiles.last[move.target.i][move.target.j] = move.value;
    move.merged = tiles.Visible();
    move.settle = SettleBoard(tiles, false, draw);
    return move;
}

std::optional<Cut> ResolveCut(const Numbers& board, std::optional<Cell> cell) {
    if (!cell || !OnBoard(*cell) || At(board, *cell) == 0) return std::nullopt;
    Cut cut;
    cut.cell = *cell;
    Tiles tiles(board);
    tiles.Hide(*cell);
    cut.emptied = tiles.Visible();
    // The scissors refill does not draw, so the empty Draw is never called.
    cut.settle = SettleBoard(tiles, true, Draw{});
    return cut;
}

}  // namespace make_ten
