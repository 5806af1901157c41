#pragma once
// A Make Ten move as a value: the resolver takes the board, the released
// selection (or the cut cell) and the random draws and returns every step the
// animation plays back, with the board after each phase at which the
// controller hands numbers back to tiles. Boards show 0 for hidden tiles.
//
// Timeline of a merge, from the release:
//   slides   each copy leaves its cell at `delay` and slides kMoveTime to the
//            next path cell (making ten: copy k at k × kMoveTime; doubling:
//            one copy); at mergeTime the target takes `value` → `merged`.
//   settle   from mergeTime: the falls (kMoveTime) → `closed`; after
//            kRefillDelay the new tiles drop from kRefillRise above their
//            column's top cell in kMoveTime → `final`; then game over, or
//            save and input back.
// A cut: the tile hides at once (`emptied`), its copy shrinks for kCutShrink,
// then the same settle with the scissors refill number.
#include <optional>
#include <vector>

#include "core/board_steps.hpp"
#include "modes/make_ten/make_ten_rules.hpp"

namespace make_ten {

// Every fall starts at once and takes kMoveTime.
using board_value::Fall;
using board_value::Refill;
using board_value::Slide;

// Closing the columns and refilling them, after a merge or a cut.
struct Settle {
    std::vector<Fall> falls;
    Numbers closed{};  // after the falls: the cells waiting for a new tile are 0
    std::vector<Refill> refills;
    Numbers final{};
    std::vector<Cell> tips;  // the move the game-over search found on `final` (the hint)
    bool gameOver = false;   // no move left: the game ends when the last tile lands
};

enum class MoveKind { MakeTen, Double };

// The kind of move a released path makes; nothing when it makes none.
std::optional<MoveKind> KindOf(const Numbers& board, const std::vector<Cell>& path);

struct Move {
    MoveKind kind = MoveKind::MakeTen;
    std::vector<Cell> path;
    std::vector<Slide> slides;
    Numbers emptied{};  // at the release: the cells whose copies leave are hidden
    Cell target;        // the path's last cell, which takes `value`
    int value = 0;
    int points = 0;                // multiplier included
    int factor = 1;                // the Crazy Time multiplier shown on the floating points
    Praise praise = Praise::None;  // making ten only; skipped when Crazy Time is due
    Numbers merged{};
    float mergeTime = 0.0f;  // release → the last copy arrives
    Settle settle;

    // Release → the new tiles start dropping.
    float RefillTime() const { return mergeTime + kRefillDelay; }
    // Release → the last new tile lands.
    float SettleTime() const { return RefillTime() + kMoveTime; }
};

// The whole move of a released path; nothing when the path makes no move.
std::optional<Move> ResolveMove(const Numbers& board, const std::vector<Cell>& path, bool crazyTime,
                                const Draw& draw);

struct Cut {
    Cell cell;
    Numbers emptied{};  // the cut tile hidden while its copy shrinks
    Settle settle;

    // The cut → the new tile starts dropping.
    float RefillTime() const { return kCutShrink + kRefillDelay; }
    // The cut → the new tile lands.
    float SettleTime() const { return RefillTime() + kMoveTime; }
};

// A scissors cut of the tile under the finger; nothing when there is none.
std::optional<Cut> ResolveCut(const Numbers& board, std::optional<Cell> cell);

}  // namespace make_ten
