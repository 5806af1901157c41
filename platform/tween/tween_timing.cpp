#include "platform/tween/tween_timing.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

LoopPoint Locate(double local, double duration, int loops) {
    const std::int64_t count = loops == kEndlessLoops ? -1 : std::max(loops, 1);
    if (!(local > 0.0)) local = 0.0;
    // Nothing can loop in zero time: an endless zero-length tween plays once instead of hanging.
    if (!(duration > 0.0)) return {count > 0 ? count - 1 : 0, 1.0, true};
    if (count > 0 && local >= duration * static_cast<double>(count) - kTimeEpsilon) {
        return {count - 1, 1.0, true};
    }
    // Endless timelines run for ever; keep the loop index representable.
    constexpr double kMaxLoop = 1e15;
    double whole = std::min(std::floor(local / duration), kMaxLoop);
    double rest = local - whole * duration;
    const double slack = std::min(kTimeEpsilon, duration * 1e-3);
    if (duration - rest <= slack) {
        whole += 1.0;
        rest = 0.0;
    }
    return {static_cast<std::int64_t>(whole), std::clamp(rest / duration, 0.0, 1.0), false};
}

bool PlaysBackwards(LoopType type, const LoopPoint& point) {
    return type == LoopType::Yoyo && point.loop % 2 == 1;
}

float Progress(Ease ease, LoopType type, const LoopPoint& point) {
    const double t = PlaysBackwards(type, point) ? 1.0 - point.t : point.t;
    const float eased = Evaluate(ease, static_cast<float>(t));
    if (type == LoopType::Incremental) return static_cast<float>(point.loop) + eased;
    return eased;
}

}  // namespace engine
