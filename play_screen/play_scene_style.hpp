#pragma once
// The play screens' palette and the kit's defaults for them: white labels in
// a 320 × 70 box, buttons that hand back their object.
#include <functional>
#include <string>

#include "platform/engine/math.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace play_screen::style {

inline constexpr engine::Color kCard = engine::Color::Bytes(246, 241, 230);
inline constexpr engine::Color kButton = engine::Color::Bytes(242, 140, 40);
inline constexpr engine::Color kButtonQuiet = engine::Color::Bytes(124, 179, 186);
inline constexpr engine::Color kInk = engine::Color::Bytes(60, 60, 70);

// Button faces of the play screens, in the kit's family colours.
inline constexpr engine::Color kButtonPositive = engine::Color::Bytes(84, 160, 82);
inline constexpr engine::Color kButtonNegative = engine::Color::Bytes(214, 84, 72);

// A label under parent.
engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                    const std::string& text, int size, engine::Vec2 box = {320.0f, 70.0f},
                    engine::Color color = engine::Color::White());
// A button named after the operation it calls.
engine::GameObject& Button(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                           engine::Vec2 size, engine::Color color, std::function<void()> onClick,
                           const std::string& sprite = "");

// A button of the kit's family (lipped face, pressed and disabled looks)
// named after the operation it calls; label, when given, sits on its face.
engine::GameObject& KitButton(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size, engine::Color color, std::function<void()> onClick,
                              const std::string& label = "");
// A card surface of the kit (soft shadow, the kit's radius).
engine::GameObject& Surface(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                            engine::Vec2 size, engine::Color color = kCard);

}  // namespace play_screen::style
