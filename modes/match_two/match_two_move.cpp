/*
 * Works out a whole merge or cut as values, leaving the given board untouched. Both end in
 * FillChess, which closes the emptied column and brings in the announced number, and then test the
 * filled board for the end of the game.
 */
#include "modes/match_two/match_two_move.hpp"

namespace match_two {

Fill FillChess(const Numbers& board, Cell emptied, int announced, const Draw& draw) {
    Fill fill;
    fill.column = emptied.i;
    fill.after = board;
    if (!OnBoard(emptied)) return fill;
    auto& column = fill.after[emptied.i];
    // Runs from the gap towards row 0 so that each number is copied before it is overwritten: a
    // gap at row 2 records 1 to 2, then 0 to 1.
    for (int j = emptied.j; j > 0; --j) {
        fill.falls.push_back({{emptied.i, j - 1}, {emptied.i, j}});
        column[j] = column[j - 1];
    }
    fill.newNumber = announced;
    column[0] = announced;
    fill.nextNumber = GetNextNumber(board, draw);
    return fill;
}

std::optional<MergeMove> ResolveMerge(const Numbers& board, MergeChoice choice, int announced,
                                      bool crazyTime, const Draw& draw) {
    // A refused merge returns before the draw is used.
    if (!CanAdd(board, choice.first, choice.target)) return std::nullopt;
    MergeMove move;
    move.choice = choice;
    move.merged = 2 * board[choice.target.i][choice.target.j];
    move.factor = ScoreFactor(crazyTime);
    move.points = MergePoints(move.merged, crazyTime);
    move.praise = PraiseForPoints(move.points);
    move.afterMerge = board;
    move.afterMerge[choice.target.i][choice.target.j] = move.merged;
    // The pressed cell still holds its old number in afterMerge; the fill overwrites it. A target
    // above it in the same column falls with its doubled number.
    move.fill = FillChess(move.afterMerge, choice.first, announced, draw);
    move.over = IsOver(move.fill.after);
    return move;
}

std::optional<CutMove> ResolveCut(const Numbers& board, Cell cut, int announced, const Draw& draw) {
    if (!OnBoard(cut)) return std::nullopt;
    CutMove move;
    move.cut = cut;
    move.removed = board[cut.i][cut.j];
    move.fill = FillChess(board, cut, announced, draw);
    move.over = IsOver(move.fill.after);
    return move;
}

}  // namespace match_two
