/*
 * Forwards each call to ui_kit, which takes the parent before the name. Label returns the text
 * component itself, while the button and surface makers return the object that carries the kit's
 * component, so a caller that needs the component has to get it from that object.
 */
#include "play_screen/play_scene_style.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "presentation/ui_kit.hpp"

namespace play_screen::style {

engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                    const std::string& text, int size, engine::Vec2 box, engine::Color color) {
    return ui_kit::AddLabel(parent, name, at, text, size, box, color);
}

engine::GameObject& Button(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                           engine::Vec2 size, engine::Color color, std::function<void()> onClick,
                           const std::string& sprite) {
    // The handler is moved into the kit, so onClick must not be used after this call.
    return ui_kit::AddButton(parent, name, at, size, color, std::move(onClick), sprite)
        .gameObject();
}

engine::GameObject& KitButton(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size, engine::Color color, std::function<void()> onClick,
                              const std::string& label) {
    engine::Button& button =
        ui_kit::AddKitButton(parent, name, at, size, color, std::move(onClick));
    // An empty label, the default, adds no label at all, so the face stays bare.
    if (!label.empty()) ui_kit::AddButtonLabel(button, "label", label);
    return button.gameObject();
}

engine::GameObject& Surface(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                            engine::Vec2 size, engine::Color color) {
    return ui_kit::AddSurface(parent, name, at, size, color).gameObject();
}

}  // namespace play_screen::style
