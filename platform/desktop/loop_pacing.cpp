/*
 * Computes how long the window loop may wait and cuts elapsed time into engine steps; both
 * functions depend only on their arguments and the header's constants.
 */
#include "platform/desktop/loop_pacing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

double SecondsToNextWake(const PacingState& state) {
    if (state.background) {
        if (!state.due) return std::numeric_limits<double>::infinity();
        return std::max(*state.due, kBackgroundFrameSeconds);
    }
    // Something due within one frame counts as movement, so the loop keeps its frame rate instead
    // of starting a sleep.
    if (state.stillFrames <= kStillFramesBeforeIdle || (state.due && *state.due <= kFrameSeconds)) {
        return state.sinceInput >= kIdleAnimationAfterSeconds ? kIdleFrameSeconds : kFrameSeconds;
    }
    return state.due.value_or(std::numeric_limits<double>::infinity());
}

std::vector<float> CatchUpSteps(double elapsed, float maxStep, bool background, double planned) {
    if (background || maxStep <= 0.0f) return {static_cast<float>(std::max(0.0, elapsed))};
    // An infinite plan adds nothing: 60 s asleep with nothing due makes up 5 s, while a planned 20
    // s allows up to 25 s.
    const double limit = kMaxCatchUpSeconds + (std::isfinite(planned) ? std::max(0.0, planned) : 0.0);
    double left = std::clamp(elapsed, 0.0, limit);
    std::vector<float> steps;
    while (left > maxStep) {
        steps.push_back(maxStep);
        left -= maxStep;
    }
    // The remainder is pushed even when it is 0, so the caller gets at least one step.
    steps.push_back(static_cast<float>(left));
    return steps;
}

}  // namespace desktop
