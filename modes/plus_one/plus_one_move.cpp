/*
 * Works out a whole Plus One move as values, leaving the input board unchanged. ResolveTap and
 * ResolveCut make the first phase, then Cascade appends more until FindFirstGroup finds nothing.
 * In each phase the gathered or cut cells become gaps, and CloseAndRefill closes and fills them.
 * Numbers and visibility are kept separately: the fall is planned on visibility alone and then
 * applied to the numbers.
 */
#include "modes/plus_one/plus_one_move.hpp"

namespace plus_one {

Merge ResolveMerge(const Numbers& board, const std::vector<Cell>& group, bool crazyTime) {
    Merge m;
    if (group.empty()) return m;
    m.group = group;
    m.steps = LayerSteps(group);
    m.targets = MoveTargets(group, m.steps);
    m.layers = LayerCount(m.steps);
    const Cell first = group.front();
    // The board already holds the raised tile: a 2 tapped up to 3 beside two 3s gives number 3, 9
    // points and a gathering cell of 4.
    m.number = board[first.i][first.j];
    m.points = MergePoints(static_cast<int>(group.size()), m.number, crazyTime);
    return m;
}

Numbers ApplyMerge(const Numbers& board, const Merge& merge) {
    Numbers out = board;
    if (merge.group.empty()) return out;
    for (std::size_t k = 1; k < merge.group.size(); ++k) {
        out[merge.group[k].i][merge.group[k].j] = 0;
    }
    const Cell first = merge.group.front();
    out[first.i][first.j] = merge.number + 1;
    return out;
}

Visible VisibleAfter(const Merge& merge) {
    Visible visible{};
    for (auto& column : visible) column.fill(true);
    for (std::size_t k = 1; k < merge.group.size(); ++k) {
        visible[merge.group[k].i][merge.group[k].j] = false;
    }
    return visible;
}

Numbers ApplyFall(const Numbers& board, const std::vector<FallMove>& falls) {
    Numbers out = board;
    // Each copy reads the board being written, so the falls must stay in their planned order;
    // otherwise a tile could be overwritten before its own number has moved on.
    for (const FallMove& f : falls) out[f.to.i][f.to.j] = out[f.from.i][f.from.j];
    return out;
}

std::vector<int> DrawRefills(const std::vector<Cell>& cells, const Draw& draw) {
    std::vector<int> numbers;
    numbers.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) numbers.push_back(draw(1, 6));
    return numbers;
}

namespace {

// The fall and refill of a phase whose gaps are the hidden cells of visible.
void CloseAndRefill(Phase& p, Visible visible, const Draw& draw) {
    // PlanFall rewrites visible, so the refill cells must be read after it: a gap at row 3 of a
    // column has become a gap at row 0 by then.
    p.falls = PlanFall(visible);
    p.after = ApplyFall(p.afterMerge, p.falls);
    p.refillCells = HiddenCells(visible);
    p.refills = DrawRefills(p.refillCells, draw);
    for (std::size_t k = 0; k < p.refillCells.size(); ++k) {
        p.after[p.refillCells[k].i][p.refillCells[k].j] = p.refills[k];
    }
}

// Adds the cascades of a move until the board is calm.
void Cascade(Move& move, bool crazyTime, const Draw& draw) {
    // Needs one phase in the list already, because each pass begins with the last one. The first
    // merge's points are added here too, so callers must not add them.
    for (;;) {
        move.points += move.phases.back().merge.points;
        move.board = move.phases.back().after;
        const auto next = FindFirstGroup(move.board);
        if (!next) break;
        // Only follow-up merges give health back: 3 with two cascades becomes 5, and further ones
        // leave it there.
        move.health = HealthAfterCascade(move.health);
        move.phases.push_back(ResolvePhase(move.board, *next, crazyTime, draw));
    }
}

}  // namespace

Phase ResolvePhase(const Numbers& board, const std::vector<Cell>& group, bool crazyTime,
                   const Draw& draw) {
    Phase p;
    p.merge = ResolveMerge(board, group, crazyTime);
    p.afterMerge = ApplyMerge(board, p.merge);
    CloseAndRefill(p, VisibleAfter(p.merge), draw);
    return p;
}

Move ResolveTap(const Numbers& board, Cell tapped, int health, bool crazyTime, const Draw& draw) {
    Move move;
    move.tapped = tapped;
    move.board = board;
    move.board[tapped.i][tapped.j] += 1;
    const std::vector<Cell> group = FindGroup(move.board, tapped);
    if (static_cast<int>(group.size()) < kMinGroup) {
        // A miss still keeps the raised number on the board, and returns no phases and 0 points.
        move.health = HealthAfterMiss(health);
        return move;
    }
    move.merged = true;
    move.health = health;
    move.phases.push_back(ResolvePhase(move.board, group, crazyTime, draw));
    Cascade(move, crazyTime, draw);
    return move;
}

Move ResolveCut(const Numbers& board, Cell cut, int health, bool crazyTime, const Draw& draw) {
    Move move;
    move.tapped = cut;
    move.health = health;
    // The merge stays empty, so the cut itself scores nothing; only the cascades after it do.
    Phase p;
    p.afterMerge = board;
    p.afterMerge[cut.i][cut.j] = 0;
    Visible visible{};
    for (auto& column : visible) column.fill(true);
    visible[cut.i][cut.j] = false;
    CloseAndRefill(p, visible, draw);
    move.phases.push_back(std::move(p));
    Cascade(move, crazyTime, draw);
    return move;
}

}  // namespace plus_one
