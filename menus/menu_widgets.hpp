#pragma once
// Small builders for the menu scenes' interface objects on top of the shared
// kit (presentation/ui_kit.hpp): camera, canvas, texts in the menus' palette.
#include <functional>
#include <string>

#include "platform/engine/math.hpp"
#include "presentation/ui_kit.hpp"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace menus {

// Palette shared by the menu screens.
namespace palette {
inline constexpr engine::Color kBackground = engine::Color::Bytes(250, 244, 232);
inline constexpr engine::Color kCard = engine::Color::Bytes(255, 255, 255);
inline constexpr engine::Color kInk = engine::Color::Bytes(64, 58, 74);
inline constexpr engine::Color kMutedInk = engine::Color::Bytes(140, 132, 150);
inline constexpr engine::Color kAccent = engine::Color::Bytes(242, 140, 40);
inline constexpr engine::Color kSelected = engine::Color::Bytes(242, 140, 40);
inline constexpr engine::Color kUnselected = engine::Color::Bytes(214, 206, 196);
inline constexpr engine::Color kDim = engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
}  // namespace palette

// The main camera every scene needs for world/screen conversion.
engine::GameObject& AddCamera(engine::Engine& engine);
// A root object with a canvas.
engine::GameObject& AddCanvas(engine::Engine& engine, std::string name, int sortingOrder = 0);
// Groups, pictures and buttons come from the shared kit.
using ui_kit::AddButton;
using ui_kit::AddGroup;
using ui_kit::AddImage;
// A label in the menus' ink unless told otherwise.
engine::Text& AddText(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                      std::string text, int fontSize, engine::Vec2 size,
                      engine::Color color = palette::kInk);
// A text in both languages: it shows english until the scene starts, then
// the interface language's wording.
engine::Text& AddLocalizedText(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                               const std::string& english, const std::string& chinese, int fontSize,
                               engine::Vec2 size, engine::Color color = palette::kInk);

}  // namespace menus
