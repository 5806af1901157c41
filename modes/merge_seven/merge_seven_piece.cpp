/*
 * Converts between world points and board cells, and decides where a held piece may land.
 * GetNearObject is the common step from point to cell: LandSingle and LandPair accept only empty
 * cells from it, CutTarget only filled ones. LegalDrops works on cells directly and FingerPointFor
 * goes the opposite way, from a cell to the finger position.
 */
#include "modes/merge_seven/merge_seven_piece.hpp"

#include <cmath>

namespace merge_seven {

namespace {

std::optional<Cell> EmptyCellAt(const Numbers& board, Point p) {
    const auto cell = GetNearObject(p);
    if (!cell || !IsEmpty(board, *cell)) return std::nullopt;
    return cell;
}

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

Point CellCentre(Cell c) {
    return {kStartX + kDelta * static_cast<float>(c.i), kStartY - kDelta * static_cast<float>(c.j)};
}

std::optional<Cell> GetNearObject(Point p) {
    // The reach is 0.4 × 1.74 = 0.696 to each side, less than half the pitch, so at most one cell
    // matches and a point in the gap between cells matches none.
    const float near = kNearShare * kDelta;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Point centre = CellCentre({i, j});
            if (std::abs(p.x - centre.x) <= near && std::abs(p.y - centre.y) <= near) {
                return Cell{i, j};
            }
        }
    }
    return std::nullopt;
}

bool InTapZone(Point down, Point finger) {
    return std::abs(finger.x - down.x) < kMoveDelta && std::abs(finger.y - down.y) < kMoveDelta;
}

// The result may lie off the board; the caller has to check it.
Cell SecondCell(Cell first, PairPose pose) {
    // Child 1 sits opposite child 0: to the right of a left child 0, below a
    // top one, and so on (rows grow downwards).
    switch (PlaceOf(pose, 0)) {
        case 0:
            return {first.i + 1, first.j};
        case 1:
            return {first.i, first.j + 1};
        case 2:
            return {first.i - 1, first.j};
        default:
            return {first.i, first.j - 1};
    }
}

std::optional<Drop> LandSingle(const Numbers& board, Point tile) {
    const auto cell = EmptyCellAt(board, tile);
    if (!cell) return std::nullopt;
    return Drop{*cell, std::nullopt};
}

// The tiles sit 1.6 apart, more than one cell's full reach of 1.392 and too little to skip a cell,
// so two hits are different, adjacent cells.
std::optional<Drop> LandPair(const Numbers& board, Point copy, PairPose pose) {
    const auto first = EmptyCellAt(board, Plus(copy, TileOffset(pose, 0)));
    const auto second = EmptyCellAt(board, Plus(copy, TileOffset(pose, 1)));
    if (!first || !second) return std::nullopt;
    return Drop{*first, *second};
}

// Undoes TileOffset and HeldPoint: for a lying pair on cell (0, 0), the copy belongs at (-2.66,
// 1.97) and the finger at (-2.66, -0.03).
Point FingerPointFor(Cell first, Form form, PairPose pose) {
    Point copy = CellCentre(first);
    if (form == Form::Two) {
        const Point offset = TileOffset(pose, 0);
        copy = {copy.x - offset.x, copy.y - offset.y};
    }
    return {copy.x, copy.y - kFingerDelta};
}

std::vector<Drop> LegalDrops(const Numbers& board, Form form, std::vector<PairPose>* poses) {
    std::vector<Drop> drops;
    if (poses) poses->clear();
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Cell first{i, j};
            if (!IsEmpty(board, first)) continue;
            if (form == Form::One) drops.push_back({first, std::nullopt});
            if (form != Form::Two) continue;
            for (int k = 0; k < 4; ++k) {
                const Cell second = SecondCell(first, {k});
                // OnBoard is needed because cells outside the board count as empty.
                if (!OnBoard(second) || !IsEmpty(board, second)) continue;
                drops.push_back({first, second});
                // Pushed together with the drop, so both lists share their indices; for a single,
                // poses stays empty.
                if (poses) poses->push_back({k});
            }
        }
    }
    return drops;
}

std::optional<Cell> CutTarget(const Numbers& board, Point p) {
    const auto cell = GetNearObject(p);
    if (!cell || IsEmpty(board, *cell)) return std::nullopt;
    return cell;
}

Numbers Cut(Numbers board, Cell cell) {
    if (OnBoard(cell))
        board[static_cast<std::size_t>(cell.i)][static_cast<std::size_t>(cell.j)] = 0;
    return board;
}

}  // namespace merge_seven
