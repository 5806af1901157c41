#include "presentation/ui_kit.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace ui_kit {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kCanvasSize{750.0f, 1334.0f};
}  // namespace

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

engine::Text& AddLabel(GameObject& parent, std::string name, Vec2 pos, std::string text,
                       int fontSize, Vec2 size, Color color) {
    GameObject& object = AddGroup(parent, std::move(name), pos);
    auto& label = object.AddComponent<engine::Text>(std::move(text), fontSize, size);
    label.color = color;
    return label;
}

engine::Button& AddButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
                          std::function<void()> onClick, std::string sprite) {
    engine::Image& image =
        AddImage(parent, std::move(name), pos, size, color, std::move(sprite), true);
    auto& button = image.gameObject().AddComponent<engine::Button>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

GameObject& AddPanel(GameObject& canvas, std::string name, Color shade) {
    GameObject& panel =
        AddImage(canvas, std::move(name), {0.0f, 0.0f}, kCanvasSize, shade, "", true).gameObject();
    panel.SetActive(false);
    return panel;
}

GameObject& AddCard(GameObject& panel, Vec2 size, Color color) {
    return AddImage(panel, "Card", {0.0f, 0.0f}, size, color, "", true).gameObject();
}

}  // namespace ui_kit
