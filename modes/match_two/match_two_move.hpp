#pragma once
// A Match Two move as a value: the merge (flight, doubling, points), or the
// scissors cut, then the closing of the column with the new tile bringing the
// announced number, the next announcement and the game-over test. The
// controller plays it back; nothing here touches a scene.
#include <optional>
#include <vector>

#include "modes/match_two/match_two_rules.hpp"
#include "modes/match_two/match_two_scoring.hpp"

namespace match_two {

// Timings of a move, in seconds (world units for the rise).
inline constexpr float kFlight = 0.2f;       // the pressed tile flying onto its target
inline constexpr float kFall = 0.2f;         // the column moving down by one cell
inline constexpr float kNewTileDrop = 0.2f;  // the new tile dropping into the top cell
inline constexpr float kNewTileRise = 2.0f;  // the new tile starts this far above the top cell
inline constexpr float kCutShrink = 0.2f;    // a cut tile shrinking to nothing
inline constexpr float kNextPulse = 0.1f;    // the next-number picture growing
inline constexpr float kNextPulseScale = 1.1f;

// One tile moving down by one cell while its column closes.
struct Fall {
    Cell from;
    Cell to;
    constexpr bool operator==(const Fall&) const = default;
};

// The column closing over an emptied cell; falls and the new tile's drop run
// together (kFall, kNewTileDrop).
struct Fill {
    int column = 0;
    std::vector<Fall> falls;  // bottom up; empty when the emptied cell is the top one
    int newNumber = 0;        // the announced number, brought by the new tile into row 0
    int nextNumber = 0;       // the new announcement, drawn as the new tile starts
    Numbers after{};          // the board once everything has landed
};

// Closes the column over `emptied`. `board` is the board at that moment (the
// emptied cell still holds its old number, as hidden cells do); the next
// number is drawn from it. A cell off the board changes nothing.
Fill FillChess(const Numbers& board, Cell emptied, int announced, const Draw& draw);

// A merge, in the order the animation plays it.
struct MergeMove {
    MergeChoice choice;
    int merged = 0;                // the target's new number (double the old)
    int factor = 1;                // Crazy Time factor shown with the points
    int points = 0;                // factor × merged
    Praise praise = Praise::None;  // skipped by the caller when a Crazy Time offer is due
    Numbers afterMerge{};          // when the flight lands: the target doubled
    Fill fill;                     // then the first tile's column closes
    bool over = false;             // the game ends when the new tile lands
};
// The merge of first onto target with the announced next number; nothing
// when the two cannot merge.
std::optional<MergeMove> ResolveMerge(const Numbers& board, MergeChoice choice, int announced,
                                      bool crazyTime, const Draw& draw);

// A scissors cut: the tile shrinks away (kCutShrink), then its column closes.
struct CutMove {
    Cell cut;
    int removed = 0;  // the cut tile's number
    Fill fill;
    bool over = false;
};
// The cut of the tile at `cut`; nothing for a cell off the board.
std::optional<CutMove> ResolveCut(const Numbers& board, Cell cut, int announced, const Draw& draw);

}  // namespace match_two
