#pragma once
// Crazy Time on the screen as plain values: lit bar segments, the offer's
// buttons and texts, the cancel's interstitial check, the speed-up phases,
// the play-time report seconds, the rising-block schedule and the debug line.
#include <string>
#include <vector>

namespace crazy_time {

inline constexpr float kTotal = 30.0f;  // seconds of one Crazy Time
inline constexpr int kSegments = 10;

// Lit segments of the bar (0..10). While Crazy Time runs (timeLeft > 0) it
// follows the time left; otherwise the round's ready progress (0..1).
int LitSegments(float timeLeft, float readyProgress);

// Which buttons the offer shows once its title has grown.
enum class OfferButtons {
    EnterNow,           // the very first offer ever: "Enter Now" only
    EnterNowAndCancel,  // the first offer in this mode
    WatchAndCancel,     // later offers: a rewarded video or decline
};
// firstEver: no offer was shown before on this install; seenInMode: the
// mode's answered-offer key exists.
OfferButtons OfferState(bool firstEver, bool seenInMode);
// The panel text for the buttons shown.
std::string OfferContent(OfferButtons buttons, bool chinese);
// The "Enter Now" button's label.
std::string EnterNowText(bool chinese);

// Whether declining an offer reports the "CrazyTime" interstitial point.
// answeredBefore: the mode's answered-offer key existed before this cancel;
// roundNum: offers answered in this game, this one included.
bool CancelShowsInterstitial(bool answeredBefore, int roundNum, int crazyFirstCheck,
                             float interTimer, float interShowPeriod, float crazyAdWaitTimes);

// The flashing speeds up below 15 s (phase 2) and below 5 s (phase 1).
struct PhaseChange {
    int phase = 3;
    float flashDuration = 0.0f;  // > 0: restart the flashes with this half-cycle
};
PhaseChange NextPhase(float timeLeft, int phase);

// Play time is stored and reported at 1 s and at every multiple of 10 s.
inline bool ReportsPlayTime(int seconds) { return seconds == 1 || seconds % 10 == 0; }
// The whole second of play time a frame ends in (played: seconds so far,
// dt: that frame's time); half a frame of slack, so that a sum landing just
// below a whole second still counts it on its frame.
int PlayedSecond(double played, double dt);

// Seconds until a running Crazy Time next needs a frame of its own: its
// whole seconds shown change and its phases and end come as the time left
// passes a whole second (0 on one: the next frame passes it).
float SecondsToNextWholeSecond(float timeLeft);

// A rising block to create: x (or random in [-5, 5] when randomX), and the
// range of its y scale (x scale is always in [0.05, 0.1]).
struct BlockSpawn {
    bool randomX = false;
    float x = 0.0f;
    float minScaleY = 0.5f;
    float maxScaleY = 2.0f;
};
// Blocks to create on scroll frame f (counted from 1 while Crazy Time runs).
std::vector<BlockSpawn> BlocksAt(int frame);

// The debug line: round score, limit, offers, seconds left, seconds played, rate.
std::string LogLine(int roundScore, int roundLimit, int roundNum, float timeLeft, float played,
                    float rate);

}  // namespace crazy_time
