#pragma once
// The tile record on a board cell, and how a tile learns its neighbours.
//
// A tile object carries one Chess, one number text (a TextMesh in its
// subtree) and one picture (a SpriteRenderer in its subtree; an empty sprite
// means no picture).
#include <vector>

#include "core/chess_grid.hpp"
#include "core/pos_index.hpp"
#include "platform/engine/component.hpp"

namespace engine {
class GameObject;
class TextMesh;
class SpriteRenderer;
}  // namespace engine

class Chess : public engine::Component {
  public:
    int SpriteNumber = 0;
    int RealNum = 0;
    int ShowNum = 0;
    // Tiles adjacent to this one on its board (same scene), filled once.
    std::vector<engine::GameObject*> NeighborList;
    // Distance in neighbour steps from the gathering tile during a Plus One
    // merge; -1 when not part of one.
    int Step = -1;

    // Fills NeighborList from the board: four or eight neighbours.
    void AssignNeighbor(bool fourNeighbor, const ChessGrid& chess);
    void AssignFourNeighbor(const ChessGrid& chess);
    void AssignEightNeighbor(const ChessGrid& chess);
    void AddFourToNeighbor(int i, int j, const ChessGrid& chess);
    void AddEightToNeighbor(int i, int j, const ChessGrid& chess);

    // A copy (pooled tiles) keeps the numbers, not the neighbours.
    std::unique_ptr<engine::Component> Clone() const override;
};

// Cells next to (i, j) on a 5 x 5 board in the order the neighbour lists use:
// four: left, up, down, right; eight: column by column, top to bottom.
std::vector<PosIndex> FourNeighborCells(int i, int j);
std::vector<PosIndex> EightNeighborCells(int i, int j);

// The parts of a tile object (nullptr when missing).
Chess* ChessOf(engine::GameObject* tile);
engine::TextMesh* NumberTextOf(engine::GameObject* tile);
engine::SpriteRenderer* PictureOf(engine::GameObject* tile);
// True when the tile shows a picture (a non-empty sprite).
bool HasPicture(engine::GameObject* tile);
