#pragma once
// How the window loop paces itself: every frame while something moves, then
// asleep until input or the engine's next due moment (a delayed call, or a
// wake-up a component's clock asked for); and how a sleep is made up
// afterwards.
#include <optional>
#include <vector>

namespace desktop {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
// What moves while the player has been away for a while (idle hints, a
// pulse on a button) moves at half the rate: it is slow, and nobody is
// following it closely; the first input brings the full rate back.
inline constexpr double kIdleAnimationAfterSeconds = 10.0;
inline constexpr double kIdleFrameSeconds = 1.0 / 30.0;
// In the background a pending transfer is polled this often; otherwise the
// loop waits for the next event.
inline constexpr double kBackgroundFrameSeconds = 0.1;
// Frames without any change on screen before the loop goes to sleep.
inline constexpr int kStillFramesBeforeIdle = 30;
// Beyond the sleep the loop chose (a suspend, or input after a sleep with
// nothing due), at most this much time is made up.
inline constexpr double kMaxCatchUpSeconds = 5.0;

struct PacingState {
    bool background = false;
    int stillFrames = 0;        // frames in a row that changed nothing on screen
    std::optional<double> due;  // the engine's next due moment (0: now), if any
    double sinceInput = 0.0;    // seconds since the player's last input
};

// Seconds from the last step to the next wake-up; infinity: the next event.
double SecondsToNextWake(const PacingState& state);

// The step lengths that bring the game up by `elapsed` seconds after a sleep
// planned to last `planned` seconds (infinity: until input): each at most
// maxStep (the engine's frame clamp), so per-frame clocks lose no time, and
// at most kMaxCatchUpSeconds more than planned; one step of the whole time
// in the background, where only the real clock moves.
std::vector<float> CatchUpSteps(double elapsed, float maxStep, bool background, double planned);

}  // namespace desktop
