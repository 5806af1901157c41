#pragma once
// A clickable interface element. The press goes to the top-most element under
// the pointer; the click fires when the release is over the same button.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class Button : public Cloneable<Button> {
  public:
    // A button that is not interactable ignores presses and looks disabled.
    bool interactable = true;
    // Tint factors of the element's look in its states.
    Color pressedTint = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledTint = Color(0.6f, 0.6f, 0.6f, 0.5f);
    // Pictures the button's own image shows instead of its sprite while
    // pressed or not interactable (empty: the sprite, tinted as above).
    std::string pressedSprite;
    std::string disabledSprite;
    // How far the button's contents (its children) are drawn moved while it
    // is pressed, in canvas units: a label sinks with a pressed face.
    Vec2 pressedChildOffset{0.0f, 0.0f};

    // Adds a click listener; listeners run in the order added.
    void AddListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // Runs the listeners as a click would (when interactable and active).
    void Click();
    // True while a press on this button is held.
    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }

    // A copied button keeps no listeners: they belong to the original's owners.
    Button(const Button& other)
        : Cloneable<Button>(other),
          interactable(other.interactable),
          pressedTint(other.pressedTint),
          disabledTint(other.disabledTint),
          pressedSprite(other.pressedSprite),
          disabledSprite(other.disabledSprite),
          pressedChildOffset(other.pressedChildOffset) {}
    Button() = default;

  private:
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

}  // namespace engine
