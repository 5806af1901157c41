#include "platform/ui/button.hpp"

#include "platform/engine/game_object.hpp"

namespace engine {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copy: a listener may change the listener list.
    auto listeners = onClick_;
    for (auto& fn : listeners) {
        if (fn) fn();
    }
}

}  // namespace engine
