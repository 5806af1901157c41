#include "platform/desktop/loop_pacing.hpp"

#include <algorithm>
#include <limits>

namespace desktop {

double SecondsToNextWake(const PacingState& state) {
    if (state.background) {
        if (!state.due) return std::numeric_limits<double>::infinity();
        return std::max(*state.due, kBackgroundFrameSeconds);
    }
    if (state.stillFrames <= kStillFramesBeforeIdle || (state.due && *state.due <= kFrameSeconds)) {
        return state.sinceInput >= kIdleAnimationAfterSeconds ? kIdleFrameSeconds : kFrameSeconds;
    }
    const double wake =
        state.idleSeconds < kDeepIdleAfterSeconds ? kIdleWakeSeconds : kDeepIdleWakeSeconds;
    return std::min(wake, state.due.value_or(wake));
}

std::vector<float> CatchUpSteps(double elapsed, float maxStep, bool background) {
    if (background || maxStep <= 0.0f) return {static_cast<float>(std::max(0.0, elapsed))};
    double left = std::clamp(elapsed, 0.0, kMaxCatchUpSeconds);
    std::vector<float> steps;
    while (left > maxStep) {
        steps.push_back(maxStep);
        left -= maxStep;
    }
    steps.push_back(static_cast<float>(left));
    return steps;
}

}  // namespace desktop
