#pragma once
// Event delivery of the substitute clients.
#include <string>
#include <utility>

namespace adsdk {

// Calls a copy of the handler: it may destroy the ad object that holds it.
template <class Fn, class... Args>
void Fire(const Fn& fn, Args&&... args) {
    if (!fn) return;
    Fn copy = fn;
    copy(std::forward<Args>(args)...);
}

// Reports a finished load: LOADED when an ad came, else FAILED with the error.
template <class Loaded, class Failed>
void FireLoadResult(bool filled, const std::string& error, const Loaded& loaded,
                    const Failed& failed) {
    if (filled) {
        Fire(loaded);
    } else {
        Fire(failed, error);
    }
}

}  // namespace adsdk
