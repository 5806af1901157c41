#pragma once
// Base of drawable interface elements: a rectangle of `size` canvas units
// around the object's position (scaled with it), a tint, and whether it
// catches pointer presses.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    // A raycast target catches presses, so nothing beneath it gets them.
    bool raycastTarget = true;

    // Rectangle in canvas units: min corner and max corner.
    void CanvasRect(Vec2& min, Vec2& max) const;
    bool ContainsCanvasPoint(Vec2 p) const;
    // The canvas this element belongs to (nearest ancestor), or nullptr.
    Canvas* canvas() const;
};

}  // namespace engine
