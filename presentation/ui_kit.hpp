#pragma once
// The small kit every screen builds its interface from: groups, pictures,
// labels, buttons, modal panels and cards on a canvas, positioned in canvas
// units (750 × 1334, y up). Shared by the menus and the play screens.
#include <functional>
#include <string>

#include "platform/engine/math.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui_kit {

// Shade of a modal panel over the screen beneath.
inline constexpr engine::Color kPanelShade = engine::Color::Bytes(20, 28, 40, 200);

// An empty object under parent at a local position (a layout group).
engine::GameObject& AddGroup(engine::GameObject& parent, std::string name, engine::Vec2 pos);
// A picture (a plain rectangle when sprite is empty). It catches presses only
// when catchPresses is set (modal panels).
engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                        engine::Vec2 size, engine::Color color, std::string sprite = "",
                        bool catchPresses = false);
// A text in a box.
engine::Text& AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                       std::string text, int fontSize, engine::Vec2 size, engine::Color color);
// A button object (named after the operation it calls): picture, button and
// click handler.
engine::Button& AddButton(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                          engine::Vec2 size, engine::Color color, std::function<void()> onClick,
                          std::string sprite = "");
// A full-screen panel that catches every press beneath it, hidden.
engine::GameObject& AddPanel(engine::GameObject& canvas, std::string name,
                             engine::Color shade = kPanelShade);
// The card "Card" in the middle of a panel.
engine::GameObject& AddCard(engine::GameObject& panel, engine::Vec2 size, engine::Color color);

}  // namespace ui_kit
