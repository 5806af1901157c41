/*
 * Works out a swipe as plain data, leaving the caller's board unchanged. SlideBoard reads the
 * board line by line, lets MoveLine compact and merge each one, and maps line positions back to
 * cells; ResolveMove then adds the new tile, the next number and the game-over test. The tile's
 * cell is drawn before the next number, so a repeatable draw source gives a repeatable swipe.
 */
#include "modes/add_three/add_three_move.hpp"

#include <algorithm>

namespace add_three {

std::array<Line, kSize> Lines(MoveDir dir) {
    std::array<Line, kSize> lines{};
    for (int k = 0; k < kSize; ++k) {
        for (int p = 0; p < kSize; ++p) {
            const int back = kSize - 1 - k;
            const int far = kSize - 1 - p;
            Cell c{};
            switch (dir) {
                case MoveDir::Up:
                    c = Cell{k, p};
                    break;  // columns 0..4, top first
                case MoveDir::Down:
                    c = Cell{back, far};
                    break;  // columns 4..0, bottom first
                case MoveDir::Left:
                    c = Cell{far, k};
                    break;  // rows 0..4, right first
                case MoveDir::Right:
                    c = Cell{p, back};
                    break;  // rows 4..0, left first
                case MoveDir::None:
                    break;
            }
            lines[k][p] = c;
        }
    }
    return lines;
}

std::vector<LineStep> MoveLine(std::array<int, kSize>& line) {
    std::vector<LineStep> steps;
    int w = 0;
    for (int r = 0; r < kSize; ++r) {
        if (line[r] == 0) continue;
        int s = r + 1;
        while (s < kSize && line[s] == 0) ++s;
        // Nothing follows this tile, so it can only slide, and the line is done.
        if (s == kSize) {
            if (r != w) {
                steps.push_back(LineStep{false, r, 0, w});
                line[w] = line[r];
                line[r] = 0;
            }
            break;
        }
        if (CanAdd(line[r], line[s])) {
            steps.push_back(LineStep{true, r, s, w});
            const int sum = line[r] + line[s];
            // Both sources are cleared before the sum is written because r may equal w; the other
            // order would wipe the sum.
            line[r] = 0;
            line[s] = 0;
            line[w] = sum;
            // Moving past the sum keeps it from merging again in this swipe: 3 3 6 becomes 6 6,
            // not 12.
            ++w;
            continue;
        }
        if (r != w) {
            steps.push_back(LineStep{false, r, 0, w});
            line[w] = line[r];
            line[r] = 0;
        }
        ++w;
    }
    return steps;
}

Slid SlideBoard(const Numbers& board, MoveDir dir, bool crazyTime) {
    Slid out;
    out.board = board;
    if (dir == MoveDir::None) return out;
    for (const Line& cells : Lines(dir)) {
        std::array<int, kSize> line{};
        for (int p = 0; p < kSize; ++p) line[p] = board[cells[p].i][cells[p].j];
        // MoveLine rewrites the line in place, so the numbers shown by the steps must come from
        // this copy.
        const std::array<int, kSize> before = line;
        for (const LineStep& ls : MoveLine(line)) {
            Step step;
            step.merge = ls.merge;
            step.first = cells[ls.first];
            step.target = cells[ls.target];
            step.firstMoves = ls.first != ls.target;
            step.firstNumber = before[ls.first];
            if (ls.merge) {
                step.second = cells[ls.second];
                step.secondNumber = before[ls.second];
                // Cannot overflow: CanAdd has already refused pairs whose sum exceeds the int
                // range.
                step.result = step.firstNumber + step.secondNumber;
                step.points = MergePoints(step.result, crazyTime);
                if (Scores(step.result)) out.scoreList.push_back(step.points);
                out.points = AddPoints(out.points, step.points);
            } else {
                step.result = step.firstNumber;
            }
            out.steps.push_back(step);
        }
        for (int p = 0; p < kSize; ++p) out.board[cells[p].i][cells[p].j] = line[p];
    }
    return out;
}

bool Moves(const Numbers& board, MoveDir dir) {
    // Crazy Time changes points but not steps, so either flag would give the same answer.
    return !SlideBoard(board, dir, false).steps.empty();
}

std::vector<MoveDir> LegalMoves(const Numbers& board) {
    std::vector<MoveDir> out;
    for (MoveDir dir : kDirections) {
        if (Moves(board, dir)) out.push_back(dir);
    }
    return out;
}

std::vector<Cell> EmptyCells(const Numbers& board) {
    std::vector<Cell> out;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (board[i][j] == 0) out.push_back(Cell{i, j});
        }
    }
    return out;
}

Move ResolveMove(const Numbers& board, MoveDir dir, int announced, bool crazyTime,
                 const Draw& draw) {
    Move move;
    move.dir = dir;
    Slid slid = SlideBoard(board, dir, crazyTime);
    move.afterSlides = slid.board;
    move.board = slid.board;
    if (slid.steps.empty()) return move;
    move.moved = true;
    move.steps = std::move(slid.steps);
    move.scoreList = std::move(slid.scoreList);
    move.points = slid.points;
    if (!move.scoreList.empty()) {
        move.bestMerge = *std::max_element(move.scoreList.begin(), move.scoreList.end());
    }
    // A slide or merge always leaves a cell free; the check only guards the draw.
    const std::vector<Cell> empty = EmptyCells(move.board);
    if (!empty.empty()) {
        const int n = static_cast<int>(empty.size());
        const Cell c = empty[static_cast<std::size_t>(board_value::DrawIn(draw, 0, n))];
        move.newTile = c;
        move.newNumber = announced;
        move.board[c.i][c.j] = announced;
    }
    // The new tile is already on the board here, so a 1 or 2 it brought counts in the balancing
    // choice.
    move.nextNumber = NextNumber(move.board, draw);
    // Tested after the new tile is placed, since that tile may fill the last free cell.
    move.over = IsOver(move.board);
    return move;
}

}  // namespace add_three
