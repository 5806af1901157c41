#include "platform/engine/next_due.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/web/web_client.hpp"

namespace engine {

std::optional<double> SecondsUntilDue(Engine& engine) {
    if (engine.quitRequested() || engine.web().PendingCount() > 0) return 0.0;
    // In the background only the real clock and transfers move.
    if (engine.applicationPaused()) return std::nullopt;
    if (engine.startsPending() || engine.scenes().loadPending()) return 0.0;
    // A running tween moves every frame.
    if (engine.tweens().PlayingCount() > 0) return 0.0;
    std::optional<double> due = engine.scheduler().SecondsUntilDue(
        static_cast<double>(engine.time().timeScale) * engine.time().animationScale);
    if (const std::optional<double> asked = engine.SecondsUntilWake()) {
        due = due ? std::min(*due, *asked) : *asked;
    }
    return due;
}

}  // namespace engine
