#pragma once
// Marks a call that may run tween callbacks; the outermost one frees killed tweens on exit.
#include "platform/tween/tween_manager.hpp"

namespace engine {

// Scope of one call into the manager that may run user callbacks.
class TweenManager::PassGuard {
public:
    // Enters a call.
    explicit PassGuard(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    // Leaves it; the outermost call cleans up.
    ~PassGuard() {
        if (--manager_.depth_ == 0 && manager_.dirty_) manager_.Compact();
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    TweenManager& manager_;
};

}  // namespace engine
