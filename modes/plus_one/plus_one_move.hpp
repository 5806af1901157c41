#pragma once
// A Plus One move as a value: what a tap does to the board, phase by phase
// (the merge's waves, the fall, the refill), with its points and the health
// after it. The controller plays the same phases back as animation; it
// resolves each phase at the moment its animation needs it, so that the
// random draws of a refill and the Crazy Time factor of a merge are taken
// when the game has always taken them.
#include <vector>

#include "modes/plus_one/plus_one_rules.hpp"

namespace plus_one {

// One merge: the group gathers onto its first tile in waves.
struct Merge {
    std::vector<Cell> group;   // the first tile is the gathering cell
    std::vector<int> steps;    // each tile's wave (distance to the gathering cell)
    std::vector<int> targets;  // the group tile each one moves onto; -1 for the first
    int layers = 0;            // number of waves
    int number = 0;            // the group's number; the gathering cell ends one higher
    int points = 0;            // tiles × number, doubled in Crazy Time
};

// One phase of a move: a merge, the fall that closes the gaps, the refill.
struct Phase {
    Merge merge;
    Numbers afterMerge{};           // the gathered cell one higher, the other group cells 0
    std::vector<FallMove> falls;    // in the order the controller starts them
    std::vector<Cell> refillCells;  // the emptied top cells, columns outer, rows inner
    std::vector<int> refills;       // the number drawn for each refill cell
    Numbers after{};                // the board once the refill has landed
};

// A whole move: the tap, then the cascades until the board is calm.
struct Move {
    Cell tapped;
    bool merged = false;        // false: a miss (the tap's group was too small)
    std::vector<Phase> phases;  // [0] the tap's merge, then one per cascade
    int points = 0;             // all merges' points
    int health = 0;             // health after the move
    Numbers board{};            // the board when calm (for a miss: after the tap)
};

// The merge of group (from FindGroup or FindFirstGroup) on board; points
// doubled when crazyTime. An empty merge for an empty group.
Merge ResolveMerge(const Numbers& board, const std::vector<Cell>& group, bool crazyTime);
// The board after merge: the gathering cell one higher, the others 0.
Numbers ApplyMerge(const Numbers& board, const Merge& merge);
// The cells that show a tile after merge (all but the gathered ones).
Visible VisibleAfter(const Merge& merge);
// The fall of fallen (the cells that show a tile) applied to the numbers:
// each tile's number moves with it; the cells left at the top keep theirs
// until the refill.
Numbers ApplyFall(const Numbers& board, const std::vector<FallMove>& falls);
// The refill numbers, one draw in [1, 6) per cell, in order.
std::vector<int> DrawRefills(const std::vector<Cell>& cells, const Draw& draw);
// Phase of a merge on board: the merge, then the fall and the refill.
Phase ResolvePhase(const Numbers& board, const std::vector<Cell>& group, bool crazyTime,
                   const Draw& draw);

// The whole move of a tap on cell tapped with the given health. Crazy Time
// is taken as constant over the move.
Move ResolveTap(const Numbers& board, Cell tapped, int health, bool crazyTime, const Draw& draw);
// The whole move of a scissors cut of cell: phase 0 has no merge (the cut
// tile goes, its column closes and refills), then the cascades.
Move ResolveCut(const Numbers& board, Cell cut, int health, bool crazyTime, const Draw& draw);

}  // namespace plus_one
