/*
 * Works out where an element lies in canvas units by folding the offsets and scales of its
 * ancestors, then uses that rectangle for hit tests. Rotation plays no part in it.
 */
#include "platform/ui/graphic.hpp"

#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace engine {

namespace {
// Position and scale of the object relative to its canvas root.
void CanvasSpace(const GameObject& object, Vec2& pos, Vec2& scale) {
    pos = {0, 0};
    scale = {1, 1};
    for (const GameObject* o = &object; o; o = o->parent()) {
        // Stops before the canvas object's own transform is applied, so results stay relative to
        // the canvas.
        if (o->GetComponent<Canvas>()) break;
        const Vec3 lp = o->localPosition();
        const Vec3 ls = o->localScale();
        // A child at x = 10 under a parent at x = 100 with scale 2 lands at 10 × 2 + 100 = 120.
        pos = {pos.x * ls.x + lp.x, pos.y * ls.y + lp.y};
        scale = {scale.x * ls.x, scale.y * ls.y};
    }
}
}  // namespace

void Graphic::CanvasRect(Vec2& min, Vec2& max) const {
    Vec2 pos, scale;
    CanvasSpace(gameObject(), pos, scale);
    // The absolute value keeps min below max when a negative scale mirrors the element.
    const float w = size.x * std::fabs(scale.x);
    const float h = size.y * std::fabs(scale.y);
    min = {pos.x - w * pivot.x, pos.y - h * pivot.y};
    max = {min.x + w, min.y + h};
}

bool Graphic::ContainsCanvasPoint(Vec2 p) const {
    Vec2 min, max;
    CanvasRect(min, max);
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

Canvas* Graphic::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace engine
