#pragma once
// Root of a screen-space interface. Its children are laid out in canvas units
// (reference 750 × 1334, origin at the screen centre, y up) and drawn over the
// world; canvases with a higher sorting order draw on top.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class Canvas : public Cloneable<Canvas> {
public:
    static constexpr Vec2 kReference{750.0f, 1334.0f};
    int sortingOrder = 0;
    // 0 matches the width, 1 the height (blended logarithmically in between).
    float matchWidthOrHeight = 1.0f;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // Screen pixel (origin bottom-left) to canvas units, and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
};

}  // namespace engine
