/*
 * Decides how a round goes on once health is out, from the round flags and one video check.
 * DecideRound changes a copy and marks in written which fields the caller has to store.
 * AfterLastHealth prepares the offer, and AfterRevive makes the next run-out final.
 */
#include "modes/plus_one/plus_one_round.hpp"

namespace plus_one {

RoundDecision DecideRound(const RoundState& round, bool healthOut,
                          const std::function<bool()>& videoReady) {
    RoundDecision d{RoundStep::None, round, 0};
    if (!healthOut) return d;
    if (round.RealEnd == 0) {
        if (round.StayRevive == 1) {
            d.step = RoundStep::KeepOffer;
        } else if (round.WatchVideoToRevival == 1 && round.End == 1) {
            // Clearing this flag lets the video question be asked once per run-out; if the offer
            // opens, later frames find StayRevive at 1 and keep it.
            d.next.WatchVideoToRevival = 0;
            d.written = RoundState::kWatchVideoToRevival | RoundState::kStayRevive;
            const bool ready = videoReady && videoReady();
            d.next.StayRevive = ready ? 1 : 0;
            d.step = ready ? RoundStep::OpenOffer : RoundStep::EndWithoutOffer;
        }
    } else if (round.End == 1) {
        d.next.End = 0;
        d.next.RealEnd = 0;
        d.written = RoundState::kEnd | RoundState::kRealEnd;
        d.step = RoundStep::EndAfterRevive;
    }
    return d;
}

RoundState AfterLastHealth(RoundState round) {
    round.WatchVideoToRevival = 1;
    round.End = 1;
    return round;
}

RoundState AfterRevive(RoundState round) {
    round.StayRevive = 0;
    // End is left as it was. If it is still 1, health must be refilled before the next
    // DecideRound, or that call ends the game.
    round.RealEnd = 1;
    return round;
}

}  // namespace plus_one
