#pragma once
// Steps an engine as the desktop window does when nobody touches it: a frame
// whenever the engine needs one now, else a sleep to its next due moment,
// made up in steps of the frame clamp; with nothing due it sleeps until
// input, so the rest of the time passes without a single frame. Whatever
// waits on a clock without asking for its wake-up is late or never happens.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/next_due.hpp"

namespace window_steps {

inline constexpr double kFrame = 1.0 / 60.0;

class WindowSteps {
  public:
    explicit WindowSteps(engine::Engine& engine) : e_(engine) {}

    // Passes `seconds`; `afterStep` runs after every frame.
    void Run(double seconds, const std::function<void()>& afterStep = {}) {
        const double end = now_ + seconds;
        while (end - now_ > 1e-9 && !e_.quitRequested()) {
            const std::optional<double> due = engine::SecondsUntilDue(e_);
            if (!due) {
                now_ = end;  // asleep until input
                return;
            }
            double stretch = std::min(end - now_, std::max(*due, kFrame));
            if (stretch > kFrame + 1e-9) sleeps_.push_back({now_, now_ + stretch});
            const double clamp = e_.time().maximumDeltaTime;
            while (stretch > 1e-9) {
                const double step = std::min(stretch, clamp);
                e_.Step(static_cast<float>(step));
                now_ += step;
                stretch -= step;
                if (afterStep) afterStep();
            }
        }
    }

    // Seconds passed since the stepper was made.
    double now() const { return now_; }
    // Every sleep longer than a frame: from, to.
    struct Sleep {
        double from;
        double to;
    };
    const std::vector<Sleep>& sleeps() const { return sleeps_; }

  private:
    engine::Engine& e_;
    double now_ = 0.0;
    std::vector<Sleep> sleeps_;
};

// Passes `seconds` one 1/60-s frame after another, with the same callback.
inline void EveryFrame(engine::Engine& e, double seconds, const std::function<void()>& afterStep) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int k = 0; k < frames; ++k) {
        e.Step(static_cast<float>(kFrame));
        if (afterStep) afterStep();
    }
}

}  // namespace window_steps
