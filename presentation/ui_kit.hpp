#pragma once
// The small kit every screen builds its interface from: groups, pictures,
// labels, buttons, modal panels and cards on a canvas, positioned in canvas
// units (750 × 1334, y up). Shared by the menus and the play screens.
#include <functional>
#include <string>

#include "platform/engine/math.hpp"
#include "platform/ui/kit_style.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ui_kit {

// Shade of a modal panel over the screen beneath.
inline constexpr engine::Color kPanelShade = engine::Color::Bytes(20, 28, 40, 200);

// ---- The family every screen shares (see README, "Look and sound") ----

// Type scale: five sizes, each with one use on every screen.
enum class TextRole {
    Display,  // the game's name, a round's score
    Title,    // screen and panel titles, the chosen mode
    Value,    // numbers, main button labels
    Body,     // sentences, other button labels
    Caption,  // captions under values, small labels, badges
};
inline constexpr int kDisplaySize = engine::kit::kDisplaySize;
inline constexpr int kTitleSize = engine::kit::kTitleSize;
inline constexpr int kValueSize = engine::kit::kValueSize;
inline constexpr int kBodySize = engine::kit::kBodySize;
inline constexpr int kCaptionSize = engine::kit::kCaptionSize;
int FontSize(TextRole role);

// Spacing, shapes and colours: the engine's kit (platform/ui/kit_style.hpp).
using engine::kit::kButtonHeight;
using engine::kit::kButtonLip;
using engine::kit::kButtonRadius;
using engine::kit::kCardRadius;
using engine::kit::kChipRadius;
using engine::kit::kContentWidth;
using engine::kit::kDiscSize;
using engine::kit::kGap;
using engine::kit::kGlyphSize;
using engine::kit::kGrid;
using engine::kit::kMargin;
using engine::kit::kOutlineGap;
using engine::kit::kOutlineWidth;
using engine::kit::kPadding;
using engine::kit::kSmallButtonHeight;

namespace colors {
using engine::kit::kInk;
using engine::kit::kMutedInk;
using engine::kit::kNegative;
using engine::kit::kNeutral;
using engine::kit::kOnColour;
using engine::kit::kPositive;
using engine::kit::kPrimary;
using engine::kit::kSecondary;
using engine::kit::kSurface;
using engine::kit::kWell;
}  // namespace colors

// A label set in the type scale (Display and Title are bold).
engine::Text& AddStyledLabel(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                             std::string text, TextRole role, engine::Vec2 size,
                             engine::Color color = colors::kInk);
// A card surface: rounded, lifted by a soft shadow (the shadow reaches
// beyond size). Catches presses when catchPresses is set.
engine::Image& AddSurface(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                          engine::Vec2 size, engine::Color color = colors::kSurface,
                          bool catchPresses = false);
// A small flat plate (a statistic's well, a badge, a dot).
engine::Image& AddChip(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                       engine::Vec2 size, engine::Color color = colors::kWell);
// A button of the family: a glossy face on a lip; pressed it sinks onto its
// lip, disabled it lies flat and pale.
engine::Button& AddKitButton(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                             engine::Vec2 size, engine::Color color, std::function<void()> onClick);
// A label centred on a kit button's face (above its lip).
engine::Text& AddButtonLabel(engine::Button& button, std::string name, std::string text,
                             TextRole role = TextRole::Value,
                             engine::Color color = colors::kOnColour);
// A round button of the family, with a white glyph when glyph names one
// ("left", "right", "play", "trophy", "gear", "star", "grid", "home",
// "restart", "close", "check").
engine::Button& AddDiscButton(engine::GameObject& parent, std::string name, engine::Vec2 pos,
                              float diameter, engine::Color color, std::function<void()> onClick,
                              const std::string& glyph = "");
// A glyph picture (white unless tinted).
engine::Image& AddGlyph(engine::GameObject& parent, std::string name, engine::Vec2 pos, float size,
                        const std::string& glyph, engine::Color color = colors::kOnColour);
// A ring around the button (hidden): the chosen one of a group of buttons.
engine::Image& AddOutline(engine::Button& button, std::string name,
                          engine::Color color = colors::kInk);
// Gives an existing button the family's look (its image's sprite and states).
void StyleAsKitButton(engine::Button& button);
// The card "Card" of a panel in the family's card look.
engine::GameObject& AddKitCard(engine::GameObject& panel, engine::Vec2 size,
                               engine::Color color = colors::kSurface);
// True for the kit's surfaces (cards and chips), which themes recolour like
// plain rectangles.
bool IsKitSurface(const std::string& sprite);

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
