#pragma once
// Box-shaped 2-D touch area. A press that goes down inside it is sent to the
// components of its object (OnTouchDown); the drag and release of that same
// press follow it wherever the finger goes. A disabled area takes no new press.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class TouchArea : public Cloneable<TouchArea> {
public:
    TouchArea() = default;
    TouchArea(Vec2 size_, Vec2 offset_ = {}) : size(size_), offset(offset_) {}
    // Width and height in the object's local units.
    Vec2 size{1.0f, 1.0f};
    // Centre relative to the object.
    Vec2 offset{};
    // True when the world point lies inside the box.
    bool Contains(Vec3 world) const;
};

}  // namespace engine
