/*
 * Gives each armed show its own token and a timer that reports failure only if that token still
 * exists when the time is up.
 */
#include "velkolib/ads/open_watch.hpp"

#include "platform/engine/engine.hpp"
#include "velkolib/frame/timer.hpp"

namespace VelkoLib {

void OpenWatch::Arm(const char* timerName, std::function<void()> notOpened) {
    token_ = std::make_shared<int>(0);
    if (!engine::Engine::Current()) return;
    std::weak_ptr<int> armed = token_;
    Timer& timer = Timer::createLibraryTimer(timerName);
    timer.startTiming(
        kOpenSeconds,
        [this, armed, notOpened = std::move(notOpened)] {
            // A gone token means opened, stopped, re-armed or this watch destroyed.
            if (armed.expired()) return;
            // Cleared before the callback, so armed() is already false there and the callback may
            // arm the watch again.
            token_.reset();
            if (notOpened) notOpened();
        },
        nullptr, true, false, true);
}

}  // namespace VelkoLib
