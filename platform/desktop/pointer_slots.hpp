#pragma once
// Gives each live pointer (the mouse, or a finger on a touch screen) the
// lowest free finger number, so the first contact is always finger 0 as the
// game expects.
#include <cstdint>
#include <map>
#include <optional>

namespace desktop {

class PointerSlots {
  public:
    // The key the mouse uses; touch screens use their own finger ids.
    static constexpr std::int64_t kMouse = -1;

    // Finger number for a new contact; nullopt when the contact is already down.
    std::optional<int> Acquire(std::int64_t key);
    // Finger number of a live contact.
    std::optional<int> Find(std::int64_t key) const;
    // Ends a contact; returns its finger number.
    std::optional<int> Release(std::int64_t key);
    // Live contacts.
    const std::map<std::int64_t, int>& live() const { return live_; }

  private:
    std::map<std::int64_t, int> live_;
};

}  // namespace desktop
