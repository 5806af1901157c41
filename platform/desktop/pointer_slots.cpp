/*
 * Maps contact keys to small finger numbers kept in live_: Acquire hands one out, Find looks it up
 * and Release frees it for a later contact.
 */
#include "platform/desktop/pointer_slots.hpp"

#include <set>

namespace desktop {

std::optional<int> PointerSlots::Acquire(std::int64_t key) {
    if (live_.count(key)) return std::nullopt;
    std::set<int> used;
    for (const auto& [k, finger] : live_) used.insert(finger);
    // With fingers 0 and 2 down the search stops at 1, so gaps are filled first.
    int finger = 0;
    while (used.count(finger)) ++finger;
    live_[key] = finger;
    return finger;
}

std::optional<int> PointerSlots::Find(std::int64_t key) const {
    auto it = live_.find(key);
    if (it == live_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> PointerSlots::Release(std::int64_t key) {
    auto it = live_.find(key);
    if (it == live_.end()) return std::nullopt;
    const int finger = it->second;
    live_.erase(it);
    return finger;
}

}  // namespace desktop
