#include "presentation/animation_wake.hpp"

#include "platform/engine/engine.hpp"

namespace presentation {

void WakeAfterAnimation(engine::Engine& engine, double seconds) {
    const double speed = engine.time().animationScale;
    if (!(speed > 0.0)) return;
    // Game time runs 1/speed as fast as the animation clock.
    engine.WakeWithin(seconds / speed, engine::WakeClock::Scaled);
}

}  // namespace presentation
