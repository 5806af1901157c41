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
    // A running tween moves every frame; a repeating call's next run is not
    // worth tracking (they are rare and short-lived).
    if (engine.tweens().PlayingCount() > 0 || engine.scheduler().HasRepeating()) return 0.0;
    const std::optional<double> due = engine.scheduler().EarliestDue();
    if (!due) return std::nullopt;
    const Time& time = engine.time();
    // Delayed calls run in scaled time, which stands still at time scale 0.
    if (time.timeScale <= 0.0f) return std::nullopt;
    return std::max(0.0, (*due - time.time) / time.timeScale);
}

}  // namespace engine
