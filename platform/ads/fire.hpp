#pragma once
// Event delivery of the substitute clients.
#include <utility>

namespace adsdk {

// Calls a copy of the handler: it may destroy the ad object that holds it.
template <class Fn, class... Args>
void Fire(const Fn& fn, Args&&... args) {
    if (!fn) return;
    Fn copy = fn;
    copy(std::forward<Args>(args)...);
}

}  // namespace adsdk
