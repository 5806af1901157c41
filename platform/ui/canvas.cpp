/*
 * Converts between screen pixels and canvas units centred on the screen, with both directions
 * sharing one scale factor so that they undo each other.
 */
#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"

namespace engine {

float Canvas::ScaleFactor() const {
    const Vec2 screen = engine().screenSize();
    // Avoids log2 of zero and keeps the divisor in ScreenToCanvas non-zero.
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float w = std::log2(screen.x / kReference.x);
    const float h = std::log2(screen.y / kReference.y);
    // A 1500 × 1334 screen gives w = 1 and h = 0; a match of 0.5 yields 2^0.5, about 1.41.
    return std::exp2(Lerp(w, h, matchWidthOrHeight));
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const Vec2 size = engine().screenSize();
    const float s = ScaleFactor();
    return {(screen.x - size.x * 0.5f) / s, (screen.y - size.y * 0.5f) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const Vec2 size = engine().screenSize();
    const float s = ScaleFactor();
    return {canvas.x * s + size.x * 0.5f, canvas.y * s + size.y * 0.5f};
}

}  // namespace engine
