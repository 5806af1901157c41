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

// ---- The family every screen shares (see README, "Look and sound") ----

// Type scale: five sizes, each with one use on every screen.
enum class TextRole {
    Display,  // the game's name, a round's score
    Title,    // screen and panel titles, the chosen mode
    Value,    // numbers, main button labels
    Body,     // sentences, other button labels
    Caption,  // captions under values, small labels, badges
};
inline constexpr int kDisplaySize = 88;
inline constexpr int kTitleSize = 48;
inline constexpr int kValueSize = 40;
inline constexpr int kBodySize = 30;
inline constexpr int kCaptionSize = 24;
int FontSize(TextRole role);

// Spacing: every position and size is a multiple of the 8-unit grid.
inline constexpr float kGrid = 8;
inline constexpr float kGap = 16;            // between neighbours
inline constexpr float kPadding = 32;        // inside a card
inline constexpr float kMargin = 40;         // screen edge to content
inline constexpr float kContentWidth = 604;  // cards, grids and rows: the start menu's two columns

// Shapes (canvas units). Corners keep their radius at every size.
inline constexpr float kButtonRadius = 22;
inline constexpr float kButtonLip = 8;  // the darker edge under a button's face
inline constexpr float kCardRadius = 28;
inline constexpr float kChipRadius = 14;
inline constexpr float kButtonHeight = 96;       // main actions
inline constexpr float kSmallButtonHeight = 72;  // secondary actions
inline constexpr float kDiscSize = 112;          // round buttons
inline constexpr float kGlyphSize = 56;          // a glyph on a disc
inline constexpr float kOutlineWidth = 6;        // the ring around a chosen button
inline constexpr float kOutlineGap = 4;          // between the button and its ring

// Colours of the family.
namespace colors {
inline constexpr engine::Color kPrimary = engine::Color::Bytes(242, 140, 40);    // the main action
inline constexpr engine::Color kSecondary = engine::Color::Bytes(44, 150, 196);  // other actions
inline constexpr engine::Color kNeutral = engine::Color::Bytes(104, 98, 120);    // quiet actions
inline constexpr engine::Color kPositive = engine::Color::Bytes(84, 160, 82);    // yes, watch, get
inline constexpr engine::Color kNegative = engine::Color::Bytes(214, 84, 72);    // no, close
inline constexpr engine::Color kSurface = engine::Color::Bytes(255, 255, 255);   // cards
inline constexpr engine::Color kWell = engine::Color::Bytes(246, 241, 230);      // chips on cards
inline constexpr engine::Color kInk = engine::Color::Bytes(64, 58, 74);
inline constexpr engine::Color kMutedInk = engine::Color::Bytes(140, 132, 150);
inline constexpr engine::Color kOnColour = engine::Color::White();  // ink on a button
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
