#pragma once
// A 2N move as a value: the resolver takes the board, the released chain (or
// the cut cell) and the random draws and returns every step the animation
// plays back, with the board after each phase at which the controller hands
// numbers back to tiles. Boards show 0 for empty cells.
//
// Timeline of a collapse, from the release:
//   slides   every chain cell but the last empties at once (`emptied`); copy
//            k leaves at k × kChainMove and slides kChainMove to chain cell
//            k + 1; at mergeTime the last tile takes `value` (`merged`) and
//            grows back in kGrow.
//   settle   from mergeTime: the falls (kFall) → `closed`; after
//            kRefillDelay the new tiles drop from kRefillRise above their
//            column's top cell in kRefillDrop → `final`; then game over, or
//            save and input back.
// A cut: the cell empties at once (`emptied`), its copy shrinks for
// kCutShrink, then the same settle with the scissors refill number.
#include <optional>
#include <vector>

#include "core/board_steps.hpp"
#include "modes/two_n/two_n_rules.hpp"

namespace two_n {

// Every fall starts at once and takes kFall.
using board_value::Fall;
using board_value::Refill;
using board_value::Slide;

// Closing the columns and refilling them, after a collapse or a cut.
struct Settle {
    std::vector<Fall> falls;
    Numbers closed{};  // after the falls: the cells waiting for a new tile are 0
    std::vector<Refill> refills;
    Numbers final{};
    bool gameOver = false;  // no equal neighbours: the game ends when the last tile lands
};

// True when the cells form a chain that collapses: two or more distinct
// cells, each a direct neighbour of the one before, all of one number.
bool IsChain(const Numbers& board, const std::vector<Cell>& cells);

struct Move {
    std::vector<Cell> chain;
    std::vector<Slide> slides;
    Numbers emptied{};  // at the release: every chain cell but the last is empty
    Cell target;        // the chain's last cell, which takes `value`
    int value = 0;
    int points = 0;                // multiplier included
    int factor = 1;                // the Crazy Time multiplier shown on the floating points
    Praise praise = Praise::None;  // skipped when Crazy Time is due
    Numbers merged{};
    float mergeTime = 0.0f;  // release → the last copy arrives
    Settle settle;

    // Release → the new tiles start dropping.
    float RefillTime() const { return mergeTime + kRefillDelay; }
    // Release → the last new tile lands.
    float SettleTime() const { return RefillTime() + kRefillDrop; }
};

// The whole collapse of a released chain; nothing when it is no chain (one
// tile changes nothing).
std::optional<Move> ResolveChain(const Numbers& board, const std::vector<Cell>& chain,
                                 bool crazyTime, const Draw& draw);

struct Cut {
    Cell cell;
    Numbers emptied{};  // the cut cell empty while its copy shrinks
    Settle settle;

    // The cut → the new tile starts dropping.
    float RefillTime() const { return kCutShrink + kRefillDelay; }
    // The cut → the new tile lands.
    float SettleTime() const { return RefillTime() + kRefillDrop; }
};

// A scissors cut of the tile under the finger; nothing when there is none.
std::optional<Cut> ResolveCut(const Numbers& board, std::optional<Cell> cell);

}  // namespace two_n
