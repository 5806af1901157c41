#pragma once
// A Merge Seven move as a value: the landed piece, every merge of the
// cascade with its slides, numbers, points and sounds, a blast of sevens,
// the praise, the ending and the next offer; and the same for the rescan
// after a refresh. The controller plays it back; nothing here touches a scene.
#include <limits>
#include <optional>
#include <vector>

#include "modes/merge_seven/merge_seven_offer.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/merge_seven_rules.hpp"

namespace merge_seven {

// Sevens merged: the root and its surrounding cells are cleared kBlastClear
// after the arrival.
struct Blast {
    std::vector<Cell> cleared;  // the surrounding cells that held a number, columns outer
    int clearedSum = 0;
    int mergePoints = 0;  // group size × 7, doubled in Crazy Time
    int points = 0;       // BlastPoints(mergePoints, clearedSum): awarded at the clear
    Numbers after{};      // the board once the area is cleared
};

// One merge of a cascade.
struct Merge {
    float start = 0.0f;       // the search that found the group, from the move's start
    std::vector<Cell> group;  // discovery order, the root first
    std::vector<int> steps;   // layer of each group cell
    int layers = 0;
    std::vector<Slide> slides;  // delays counted from `start`
    bool linear = true;         // linear slides; a pair's merges keep the tween's default ease
    int number = 0;             // the group's number
    Numbers emptied{};          // as the slides start: every group cell but the root is empty
    int risesTo = 0;            // the root's number at the arrival; 0 when the sevens blast
    int points = 0;             // awarded at the arrival (0 for a blast: see blast->points)
    int clip = -1;              // merge sound at the arrival; -1 for a blast
    std::optional<Blast> blast;
    Numbers after{};  // the board once this merge is done (for a blast, after the clear)
    // When layer 1 reaches the root.
    float Arrival() const { return start + ArrivalTime(layers); }
};

enum class Ending {
    Settled,   // the board came to rest: save, input back, next offer
    Blasted,   // sevens blasted: input and the next offer come with the blast timer
    GameOver,  // the board is full: the game ends, input stays off
};

inline constexpr float kNever = std::numeric_limits<float>::infinity();
// Delays of the Crazy Time offer check after a move.
inline constexpr float kCrazyCheckAfterSettle = 0.1f;
inline constexpr float kCrazyCheckAfterBlast = 0.5f;

// A placed piece and everything it sets off.
struct Move {
    Drop drop;
    Offer piece;
    Numbers landed{};  // the piece in its cells, before any merge
    std::vector<Merge> merges;
    int points = 0;                // sum of every award
    Praise praise = Praise::None;  // cascade banner as the move ends (skipped when a Crazy
                                   // Time offer is due); never after a blast
    Ending ending = Ending::Settled;
    Numbers board{};            // what the board shows at the end: the one truth to save and sum
    float endAt = 0.0f;         // the last search (or the blast's clear)
    float inputAt = 0.0f;       // input comes back and the next offer shows; kNever on game over
    float crazyCheckAt = 0.0f;  // the Crazy Time offer check is called (with its own delay)
    int nextOfferMax = -1;      // the maximum the next offer is drawn with
    std::optional<Offer> next;  // the next offer, drawn at inputAt; none on game over
};

// Resolves a drop of `piece` (numbers[0] on drop.first, numbers[1] on
// drop.second); nothing when the drop does not fit: a cell off the board or
// not empty, a pair's cells not side by side, a single with two cells.
// No draw is taken: `next` stays empty.
std::optional<Move> ResolveLanding(const Numbers& board, const Offer& piece, const Drop& drop,
                                   bool crazyTime);
// The same, and the next offer drawn from what the board shows at the end.
std::optional<Move> ResolveDrop(const Numbers& board, const Offer& piece, const Drop& drop,
                                bool crazyTime, const Draw& draw);

// Timings of the refresh on this board, in seconds.
inline constexpr float kRefreshShrink = 0.2f;
inline constexpr float kRefreshGrow = 0.2f;
inline constexpr float kRefreshScale = 0.8f;      // tiles grow back to the cell scale
inline constexpr float kRefreshScanDelay = 0.5f;  // from the last grow to the rescan

// The rescan after a refresh: merges found walking the board, until calm.
struct Rescan {
    std::vector<Merge> merges;  // times from the rescan's start
    int points = 0;
    Numbers board{};
    float endAt = 0.0f;         // the search that found nothing
    float inputAt = 0.0f;       // input back: the end, or the last blast timer if later
    bool keepsOffer = true;     // the waiting piece shows again unchanged
    std::optional<Offer> next;  // otherwise the new offer
};
// Rescans the shuffled board; the waiting piece is kept when it still fits.
Rescan ResolveRescan(const Numbers& board, const Offer& waiting, bool crazyTime, const Draw& draw);

// Whether a drop may be taken `elapsed` seconds after the running move (or
// rescan) began: only once it has handed input back, never after game over.
inline bool CanDrop(const Move& running, float elapsed) { return elapsed >= running.inputAt; }
inline bool CanDrop(const Rescan& running, float elapsed) { return elapsed >= running.inputAt; }

}  // namespace merge_seven
