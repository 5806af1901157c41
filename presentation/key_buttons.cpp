/*
 * Lets a key press act as a click by casting a UI ray at the button's centre and clicking only if
 * that button answers.
 */
#include "presentation/key_buttons.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_raycast.hpp"

namespace presentation {

bool ClickReaches(const engine::Engine& engine, const engine::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
    auto* graphic = button->gameObject().GetComponent<engine::Graphic>();
    engine::Canvas* canvas = graphic ? graphic->canvas() : nullptr;
    if (!canvas) return false;
    engine::Vec2 min, max;
    graphic->CanvasRect(min, max);
    // Corners (10, 20) and (30, 60) give the centre (20, 40), converted to screen coordinates for
    // the raycast.
    engine::Graphic* hit = engine::RaycastUi(engine, canvas->CanvasToScreen((min + max) * 0.5f));
    // Compares the button belonging to the hit graphic, not the graphic itself.
    return hit && engine::ButtonFor(*hit) == button;
}

bool PressButtonByKey(const engine::Engine& engine, engine::Button* button) {
    if (!ClickReaches(engine, button)) return false;
    button->Click();
    return true;
}

}  // namespace presentation
