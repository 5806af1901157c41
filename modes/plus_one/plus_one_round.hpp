#pragma once
// Plus One's end of a round as a pure decision over the round-state value:
// the revive offer when health runs out, and the end of the game.
#include <functional>

#include "core/round_state.hpp"

namespace plus_one {

enum class RoundStep {
    None,             // the game goes on
    KeepOffer,        // the revive offer stays open (perhaps from an earlier visit)
    OpenOffer,        // health has just run out and a video is ready
    EndWithoutOffer,  // health has just run out and no video is ready: the game ends
    EndAfterRevive,   // the revive was used already: this run-out ends the game
};

struct RoundDecision {
    RoundStep step = RoundStep::None;
    RoundState next;       // the round after the step
    unsigned written = 0;  // the fields of next to store (RoundState::Field bits)
};

// What the play screen does this frame. healthOut: the stored health exists
// and is 0. videoReady is asked only for a fresh run-out.
RoundDecision DecideRound(const RoundState& round, bool healthOut,
                          const std::function<bool()>& videoReady);

// The round once a miss has taken the last point of health: the screen
// decides on the offer next (fields kWatchVideoToRevival and kEnd).
RoundState AfterLastHealth(RoundState round);

// The round once the revive video paid out: the offer closed and the
// revive used (fields kStayRevive and kRealEnd).
RoundState AfterRevive(RoundState round);

}  // namespace plus_one
