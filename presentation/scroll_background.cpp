/*
 * Slides two child copies sideways by an offset computed from elapsed game time rather than summed
 * per frame, so uneven frames cause no drift.
 */
#include "presentation/scroll_background.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

void ScrollBackground::Start() { startTime_ = engine().time().time; }

void ScrollBackground::Update() {
    const double elapsed = engine().time().time - startTime_;
    offset_ = static_cast<float>(std::fmod(elapsed * speed, 1.0));
    engine::GameObject& o = gameObject();
    for (std::size_t k = 0; k < o.childCount() && k < 2; ++k) {
        engine::GameObject& copy = o.GetChild(k);
        engine::Vec3 p = copy.localPosition();
        // At offset 0.25 the copies stand at -0.25 and 0.75 widths, one width apart.
        p.x = (static_cast<float>(k) - offset_) * width;
        copy.SetLocalPosition(p);
    }
    // It slides by itself on game time while shown.
    engine().WakeWithin(0.0, engine::WakeClock::Scaled);
}
