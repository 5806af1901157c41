#pragma once
// Timeline arithmetic shared by tweens and sequences: where a moment falls among the loops.
#include <cstdint>

#include "platform/tween/ease.hpp"

namespace engine {

// How a looping tween repeats.
enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the previous one ended
};

// Loop count meaning "repeat until killed".
inline constexpr int kEndlessLoops = -1;

// Slack when comparing accumulated frame time with a boundary, so that 60 steps of 1/60 s end a
// 1 s tween on the 60th step whichever way the float sum rounds.
inline constexpr double kTimeEpsilon = 1e-5;

// A moment on a looping timeline.
struct LoopPoint {
    std::int64_t loop = 0;  // index of the loop being played
    double t = 0.0;         // linear progress inside that loop, 0..1
    bool finished = false;  // the last loop has ended
};

// Locates `local` seconds (counted after the delay) on `loops` repeats of `duration` seconds;
// a zero duration is finished at once, kEndlessLoops never finishes otherwise.
LoopPoint Locate(double local, double duration, int loops);

// True when the loop at `point` plays backwards (the odd legs of a yoyo).
bool PlaysBackwards(LoopType type, const LoopPoint& point);

// Eased progress at a loop point: 0 is the start value, 1 the end value; incremental loops keep
// climbing past 1.
float Progress(Ease ease, LoopType type, const LoopPoint& point);

}  // namespace engine
