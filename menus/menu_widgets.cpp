#include "menus/menu_widgets.hpp"

#include "menus/localized_text.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace menus {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject& AddCamera(engine::Engine& engine) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    return camera;
}

GameObject& AddCanvas(engine::Engine& engine, std::string name, int sortingOrder) {
    GameObject& object = engine.CreateObject(std::move(name));
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& AddGroup(GameObject& parent, std::string name, Vec2 pos) {
    GameObject& object = parent.engine().CreateObject(std::move(name), &parent);
    object.SetLocalPosition({pos.x, pos.y, 0});
    return object;
}

engine::Image& AddImage(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                        std::string sprite, bool catchPresses) {
    GameObject& object = AddGroup(parent, std::move(name), pos);
    auto& image = object.AddComponent<engine::Image>(std::move(sprite), size);
    image.color = color;
    image.raycastTarget = catchPresses;
    return image;
}

engine::Text& AddText(GameObject& parent, std::string name, Vec2 pos, std::string text,
                      int fontSize, Vec2 size, Color color) {
    GameObject& object = AddGroup(parent, std::move(name), pos);
    auto& label = object.AddComponent<engine::Text>(std::move(text), fontSize, size);
    label.color = color;
    return label;
}

engine::Text& AddLocalizedText(GameObject& parent, std::string name, Vec2 pos,
                               const std::string& english, const std::string& chinese, int fontSize,
                               Vec2 size, Color color) {
    engine::Text& text = AddText(parent, std::move(name), pos, english, fontSize, size, color);
    text.gameObject().AddComponent<LocalizedText>(english, chinese);
    return text;
}

engine::Button& AddButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                          std::function<void()> onClick, std::string sprite) {
    engine::Image& image =
        AddImage(parent, std::move(name), pos, size, color, std::move(sprite), true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

}  // namespace menus
