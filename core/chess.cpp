/*
 * Finds a tile's cell by searching the grid for its object, then records the tiles on the
 * adjoining cells in NeighborList. The cells come from two free functions that scan the board
 * column by column, and the lists keep that order. The grid therefore has to be filled before
 * neighbours are assigned. The lookups at the end take a null tile and answer null or false, so
 * callers can pass an empty cell straight in.
 */
#include "core/chess.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"

namespace {

// The cell of a tile on the board, if it is there.
std::optional<PosIndex> FindCell(const engine::GameObject* tile, const ChessGrid& chess) {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (chess[i][j] == tile) return PosIndex(i, j);
        }
    }
    // A tile that is not on this grid has no cell, and the assign methods then leave its
    // NeighborList as it was.
    return std::nullopt;
}

}  // namespace

std::vector<PosIndex> FourNeighborCells(int i, int j) {
    std::vector<PosIndex> out;
    for (int k = 0; k < kBoardColumns; ++k) {
        for (int l = 0; l < kBoardRows; ++l) {
            // Column or row must match, which removes the diagonals: (2, 2) gives (1, 2), (2, 1),
            // (2, 3), (3, 2). The loops visit board cells alone, so edges need no check: (0, 0)
            // gives just (0, 1) and (1, 0).
            if (std::abs(k - i) <= 1 && std::abs(l - j) <= 1 && !(k == i && l == j) &&
                (k == i || l == j)) {
                out.emplace_back(k, l);
            }
        }
    }
    return out;
}

std::vector<PosIndex> EightNeighborCells(int i, int j) {
    std::vector<PosIndex> out;
    for (int k = 0; k < kBoardColumns; ++k) {
        for (int l = 0; l < kBoardRows; ++l) {
            // Diagonals stay in here, so (0, 0) gives (0, 1), (1, 0), (1, 1).
            if (std::abs(k - i) <= 1 && std::abs(l - j) <= 1 && !(k == i && l == j)) {
                out.emplace_back(k, l);
            }
        }
    }
    return out;
}

void Chess::AssignNeighbor(bool fourNeighbor, const ChessGrid& chess) {
    if (fourNeighbor) {
        AssignFourNeighbor(chess);
    } else {
        AssignEightNeighbor(chess);
    }
}

void Chess::AssignFourNeighbor(const ChessGrid& chess) {
    if (auto cell = FindCell(&gameObject(), chess)) AddFourToNeighbor(cell->col, cell->row, chess);
}

void Chess::AssignEightNeighbor(const ChessGrid& chess) {
    if (auto cell = FindCell(&gameObject(), chess)) AddEightToNeighbor(cell->col, cell->row, chess);
}

void Chess::AddFourToNeighbor(int i, int j, const ChessGrid& chess) {
    for (const PosIndex& p : FourNeighborCells(i, j)) {
        engine::GameObject* tile = chess[p.col][p.row];
        if (!tile || tile == &gameObject()) continue;
        // A tile already listed keeps its place, so a second run on an unchanged board adds
        // nothing.
        if (std::find(NeighborList.begin(), NeighborList.end(), tile) != NeighborList.end())
            continue;
        NeighborList.push_back(tile);
    }
}

void Chess::AddEightToNeighbor(int i, int j, const ChessGrid& chess) {
    // Meant to run once per tile: no duplicate check.
    for (const PosIndex& p : EightNeighborCells(i, j)) {
        if (engine::GameObject* tile = chess[p.col][p.row]) NeighborList.push_back(tile);
    }
}

std::unique_ptr<engine::Component> Chess::Clone() const {
    // NeighborList stays empty because its pointers belong to the original's place on its board;
    // the copy needs AssignNeighbor once it is on a grid.
    auto copy = std::make_unique<Chess>();
    copy->SpriteNumber = SpriteNumber;
    copy->RealNum = RealNum;
    copy->ShowNum = ShowNum;
    copy->Step = Step;
    return copy;
}

Chess* ChessOf(engine::GameObject* tile) { return tile ? tile->GetComponent<Chess>() : nullptr; }

engine::TextMesh* NumberTextOf(engine::GameObject* tile) {
    return tile ? tile->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

engine::SpriteRenderer* PictureOf(engine::GameObject* tile) {
    return tile ? tile->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

bool HasPicture(engine::GameObject* tile) {
    const engine::SpriteRenderer* picture = PictureOf(tile);
    return picture && !picture->sprite.empty();
}
