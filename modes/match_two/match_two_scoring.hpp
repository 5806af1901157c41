#pragma once
// Match Two's points: a merge's points (doubled in Crazy Time), the praise
// they earn, the mode's Crazy Time round constants, and what the tiles add
// when the game ends.
#include <vector>

#include "core/praise_table.hpp"
#include "modes/match_two/match_two_rules.hpp"

namespace match_two {

// Score factor while Crazy Time runs.
inline constexpr int kCrazyFactor = 2;
// Crazy Time round of this mode (for the mode table): points before an offer
// (times the remote rate), and the most one merge adds to the round.
inline constexpr int kCrazyRoundBase = 3800;
inline constexpr int kCrazyStepCap = 120;
// Seconds from the board's rest to the Crazy Time offer.
inline constexpr float kCrazyOfferDelay = 0.1f;

// Factor of a merge's points: kCrazyFactor in Crazy Time, else 1.
inline int ScoreFactor(bool crazyTime) { return crazyTime ? kCrazyFactor : 1; }
// Points of a merge that made `merged` (capped at the largest int).
int MergePoints(int merged, bool crazyTime);

// Praise for a merge's points.
using praise_table::Praise;
// 512 .. 1023 Good, 1024 .. 2047 Cool, 2048 and more Wonderful.
Praise PraiseForPoints(int points);
// Sound and banner picture of a praise ("" for None).
inline const char* PraiseSound(Praise praise) { return praise_table::SoundOf(praise); }
inline const char* PraiseBanner(Praise praise) { return praise_table::BannerOf(praise); }

// Closing animation: waves 0.5 s apart, each tile shrinks then grows back
// while its text rises; the end screen follows the last landing.
inline constexpr float kClosingWave = 0.5f;
inline constexpr float kClosingTile = 0.7f;  // 0.2 s shrink, then the 0.5 s rise
inline constexpr float kClosingEndDelay = 0.5f;

// One tile going off at game end: the number it adds and its wave (the rank
// of its number among the board's distinct numbers, smallest first).
struct ClosingTile {
    Cell cell;
    int number = 0;
    int wave = 0;
};
struct Closing {
    std::vector<ClosingTile> tiles;  // columns outer, rows inner
    long long points = 0;            // sum of all tiles, added to the score
    int waves = 0;                   // distinct numbers on the board
    float endScene = 0;              // seconds from the start to loading "End"
};
// The closing animation of a finished board.
Closing ClosingAnimation(const Numbers& board);

}  // namespace match_two
