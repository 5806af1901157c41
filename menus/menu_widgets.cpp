/*
 * Builds menu scene objects by creating an object, attaching its component and returning a
 * reference for further set-up; the text builders go through the shared kit's label.
 */
#include "menus/menu_widgets.hpp"

#include "menus/localized_text.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

namespace menus {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& AddCamera(engine::Engine& engine) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    // Set back along z, in front of interface objects placed around z = 0.
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    return camera;
}

GameObject& AddCanvas(engine::Engine& engine, std::string name, int sortingOrder) {
    GameObject& object = engine.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

engine::Text& AddText(GameObject& parent, std::string name, Vec2 pos, std::string text,
                      int fontSize, Vec2 size, Color color) {
    return ui_kit::AddLabel(parent, std::move(name), pos, std::move(text), fontSize, size, color);
}

engine::Text& AddLocalizedText(GameObject& parent, std::string name, Vec2 pos,
                               const std::string& english, const std::string& chinese, int fontSize,
                               Vec2 size, Color color) {
    engine::Text& text = AddText(parent, std::move(name), pos, english, fontSize, size, color);
    // The component sits on the text's own object and keeps both wordings, so the English passed
    // to AddText above is only the initial content.
    text.gameObject().AddComponent<LocalizedText>(english, chinese);
    return text;
}

}  // namespace menus
