/*
 * Advances a clock by real or fixed steps and runs its listeners after each step.
 */
#include "velkolib/ads/timing.hpp"

namespace VelkoLib {

void Timing::Run(const std::vector<Listener>& listeners) {
    // A listener may add listeners; run the ones present now.
    const std::vector<Listener> now = listeners;
    for (const Listener& fn : now) {
        if (fn) fn();
    }
}

void Timing::UpdateTiming(float deltaTime) {
    if (!_startTiming) return;
    _currTime += deltaTime;
    Run(SaveTiming);
    if (_currTime >= _endTime) {
        _currTime = _endTime;
        // Save listeners run twice on this step: with an end of 5, 4.9 plus 0.2 is reported as
        // 5.1, then as 5.
        Run(SaveTiming);
        Run(TimingHandler);
    }
}

void Timing::TickTiming(float, int targetFrameRate) {
    if (!_startTiming) return;
    _currTime += 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60);
    Run(SaveTiming);
    Run(TimingHandler);
}

}  // namespace VelkoLib
