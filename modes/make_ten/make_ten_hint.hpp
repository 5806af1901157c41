#pragma once
// The idle hint of Make Ten as a value: a timer that runs from a release (and
// from the board coming to rest) and fires once after kHintIdle seconds, when
// the cells of the last game-over search's find start pulsing.
namespace make_ten {

inline constexpr float kHintIdle = 10.0f;      // idle seconds before the hint
inline constexpr float kHintScale = 0.9f;      // a pulsing tile's smallest scale
inline constexpr float kHintHalfCycle = 0.6f;  // linear, there and back, endless

struct HintTimer {
    bool running = false;
    float time = 0.0f;

    // (Re)starts the count from 0.
    void Start() {
        running = true;
        time = 0.0f;
    }
    // Stops counting (every touch does).
    void Stop() {
        running = false;
        time = 0.0f;
    }
    // Advances by one frame; true on the frame the hint starts, after which
    // the timer is stopped.
    bool Advance(float dt) {
        if (!running) return false;
        time += dt;
        if (time <= kHintIdle) return false;
        Stop();
        return true;
    }
};

}  // namespace make_ten
