/*
 * Decides Crazy Time's display and timing from plain arguments, without keeping state between
 * calls. Callers therefore hold the phase, played time and frame count themselves and pass them in
 * again, storing the phase that comes back.
 */
#include "play_screen/crazy_time/crazy_time_rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace crazy_time {

int LitSegments(float timeLeft, float readyProgress) {
    float x = 0.0f;
    if (timeLeft > 0.0f) {
        x = timeLeft / kTotal;
        if (x > 0.9f) return kSegments;
        // The extra tenth keeps a segment lit until time runs out: 0.5 s gives 0.0167 + 0.1, so 11
        // percent and one segment; 14 s gives 56 percent and five.
        x += 0.1f;
    } else {
        x = readyProgress;
    }
    // A NaN would pass through the clamp, and converting it to int is undefined.
    if (!std::isfinite(x)) return 0;
    const int percent = static_cast<int>(std::clamp(x, 0.0f, 1.0f) * 100.0f);
    return std::clamp(percent / 10, 0, kSegments);
}

OfferButtons OfferState(bool firstEver, bool seenInMode) {
    // firstEver wins over seenInMode, so the very first offer never asks for a video.
    if (seenInMode && !firstEver) return OfferButtons::WatchAndCancel;
    return firstEver ? OfferButtons::EnterNow : OfferButtons::EnterNowAndCancel;
}

std::string OfferContent(OfferButtons buttons, bool chinese) {
    if (buttons == OfferButtons::WatchAndCancel) {
        return chinese ? "每次合成得分将翻倍！\n观看视频广告立即进入？"
                       : "The score will double.\nWatch a video AD to enter?";
    }
    return chinese ? "疯狂状态将会持续30秒。\n每次合成得分将翻倍！"
                   : "The state will last for 30 secs.\nThe score will double!";
}

std::string EnterNowText(bool chinese) { return chinese ? "立即进入" : "Enter Now"; }

bool CancelShowsInterstitial(bool answeredBefore, int roundNum, int crazyFirstCheck,
                             float interTimer, float interShowPeriod, float crazyAdWaitTimes) {
    if (!answeredBefore) return false;
    // A positive crazyFirstCheck spares one more round: roundNum must then reach 2 instead of 1.
    const int freeRounds = crazyFirstCheck > 0 ? 1 : 0;
    return roundNum > freeRounds && interTimer > interShowPeriod * crazyAdWaitTimes;
}

PhaseChange NextPhase(float timeLeft, int phase) {
    // One step per call: at 4 s, phase 3 first becomes 2, and the next call makes it 1. A zero
    // duration means no change.
    if (timeLeft < 15.0f && phase > 2) return {2, 0.2f};
    if (timeLeft < 5.0f && phase > 1) return {1, 0.1f};
    return {phase, 0.0f};
}

int PlayedSecond(double played, double dt) {
    // With played 0.995 and dt 0.016 the sum is 1.003, which counts as second 1.
    return static_cast<int>(std::floor(played + 0.5 * std::max(0.0, dt)));
}

float SecondsToNextWholeSecond(float timeLeft) {
    return std::max(0.0f, timeLeft - std::floor(timeLeft));
}

std::vector<BlockSpawn> BlocksAt(int frame) {
    std::vector<BlockSpawn> out;
    // Frame 0 is divisible by every interval and would otherwise spawn all three blocks. Intervals
    // can coincide: frame 90 yields two blocks, frame 450 three.
    if (frame <= 0) return out;
    if (frame % 30 == 0) out.push_back({true, 0.0f, 0.5f, 2.0f});
    if (frame % 90 == 0) out.push_back({false, -1.2f, 1.0f, 2.0f});
    if (frame % 75 == 0) out.push_back({false, 1.8f, 1.0f, 2.0f});
    return out;
}

std::string LogLine(int roundScore, int roundLimit, int roundNum, float timeLeft, float played,
                    float rate) {
    return fmt::format("{}-{}-{}-{}-{}-{}", roundScore, roundLimit, roundNum,
                       static_cast<int>(timeLeft), static_cast<int>(played), rate);
}

}  // namespace crazy_time
