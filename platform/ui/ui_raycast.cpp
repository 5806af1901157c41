/*
 * Turns a screen point into a canvas's own coordinates and searches that canvas's object tree in
 * reverse draw order, so the first match is the one on top. ButtonFor() then climbs from the hit
 * element towards the canvas to find the button that reacts. A graphic without a button still ends
 * the search, so it blocks whatever lies beneath it.
 */
#include "platform/ui/ui_raycast.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace engine {

namespace {
Graphic* HitInSubtree(const GameObject& object, Vec2 p) {
    if (!object.activeSelf() || object.isDestroyed()) return nullptr;
    // Later children draw over earlier ones and over their parent.
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* hit = HitInSubtree(**it, p)) return hit;
    }
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled() && !g->isDestroyed() && g->raycastTarget && g->ContainsCanvasPoint(p)) {
            return g;
        }
    }
    return nullptr;
}
}  // namespace

Graphic* RaycastUi(const Engine& engine, Vec2 screen) {
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    // Canvases with equal sortingOrder keep the order in which FindObjectsOfType returned them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        const Vec2 p = canvas->ScreenToCanvas(screen);
        if (auto* hit = HitInSubtree(canvas->gameObject(), p)) return hit;
    }
    return nullptr;
}

Button* ButtonFor(Graphic& hit) {
    for (GameObject* o = &hit.gameObject(); o; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return b;
        // The canvas's own object is still checked for a button before the climb stops here.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace engine
