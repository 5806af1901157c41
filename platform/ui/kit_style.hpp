#pragma once
// The interface kit's family at the engine's level, so that every layer's
// screens share it (the library's panels and the ad cards as well as the
// game's): the type scale, the grid, the shapes, the colours, the styling of
// an image or button into one of the family's looks, and the two themes.
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class SettingsStore;
class Text;
}  // namespace engine

namespace engine::kit {

// Type scale: five sizes, each with one use on every screen.
inline constexpr int kDisplaySize = 100;  // the game's name, a round's score
inline constexpr int kTitleSize = 48;     // screen and panel titles, the chosen mode
inline constexpr int kValueSize = 40;     // numbers, main button labels
inline constexpr int kBodySize = 30;      // sentences, other button labels
inline constexpr int kCaptionSize = 24;   // captions under values, small labels, badges

// Spacing: positions and sizes on the 8-unit grid.
inline constexpr float kGrid = 8;
inline constexpr float kGap = 16;            // between neighbours
inline constexpr float kPadding = 32;        // inside a card
inline constexpr float kMargin = 40;         // screen edge to content
inline constexpr float kContentWidth = 604;  // cards, grids and rows: the start menu's two columns

// Shapes (canvas units): the generated pictures keep these at every size.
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
inline constexpr Color kPrimary = Color::Bytes(242, 140, 40);    // the main action
inline constexpr Color kSecondary = Color::Bytes(44, 150, 196);  // other actions
inline constexpr Color kNeutral = Color::Bytes(104, 98, 120);    // quiet actions
inline constexpr Color kPositive = Color::Bytes(84, 160, 82);    // yes, watch, get
inline constexpr Color kNegative = Color::Bytes(214, 84, 72);    // no, close
inline constexpr Color kSurface = Color::Bytes(255, 255, 255);   // cards
inline constexpr Color kWell = Color::Bytes(246, 241, 230);      // chips on cards
inline constexpr Color kInk = Color::Bytes(64, 58, 74);
inline constexpr Color kMutedInk = Color::Bytes(140, 132, 150);
inline constexpr Color kOnColour = Color::White();  // ink on a button
// The menus' paper behind the cards.
inline constexpr Color kBackground = Color::Bytes(250, 244, 232);
// Their dark-theme counterparts.
inline constexpr Color kDarkSurface = Color::Bytes(44, 47, 58);
inline constexpr Color kDarkWell = Color::Bytes(58, 62, 76);
inline constexpr Color kDarkInk = Color::Bytes(232, 230, 238);
inline constexpr Color kDarkMutedInk = Color::Bytes(170, 168, 184);
inline constexpr Color kDarkBackground = Color::Bytes(24, 26, 33);
// The shade behind a modal panel.
inline constexpr Color kShade = Color::Bytes(20, 28, 40, 200);
// Under white text straight on a play screen's coloured (and flashing)
// background, where the text alone reaches only about 2.3:1.
inline constexpr Color kTextShadow = Color::Bytes(20, 28, 40, 150);
inline constexpr Vec2 kTextShadowDistance{0.0f, -3.0f};

// An image drawn sliced from one of the kit's pictures.
Image& MakeSliced(Image& image, const char* sprite);
// The image as a card surface, a chip, or a chosen button's ring.
Image& MakeSurface(Image& image);
Image& MakeChip(Image& image);
// A button whose own image becomes the family's button (pressed and disabled looks).
void StyleButton(Button& button, Image& image);
// A round button of the family.
void StyleDisc(Button& button, Image& image);
// The text gets the kit's shadow (light text on a coloured background).
Text& ShadowText(Text& text);

// The stored theme (the "DarkTheme" setting is 1): read where a part is
// built while a screen is already showing.
inline constexpr std::string_view kDarkThemeKey = "DarkTheme";
bool DarkThemeStored(const SettingsStore& prefs);

// A graphic's colour in each theme, for parts that outlive a screen or are
// built below the game's layers: the theme pass sets them both ways.
class ThemedColour : public Cloneable<ThemedColour> {
  public:
    ThemedColour() = default;
    ThemedColour(Color light_, Color dark_) : light(light_), dark(dark_) {}
    Color light = Color::White();
    Color dark = Color::White();
};
// Gives the graphic on object both colours, showing the one of the theme.
void SetThemedColour(GameObject& object, Color light, Color dark, bool darkTheme);
// Sets every themed graphic under root (root included) to the theme's colour.
void ApplyThemedColours(GameObject& root, bool darkTheme);

}  // namespace engine::kit
