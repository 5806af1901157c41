/*
 * Gives images, buttons and text the kit's shared look, and switches graphics between light and
 * dark colours. The styling functions overwrite fields on components the caller already has. For
 * themes, SetThemedColour stores a colour pair on the object itself, and ApplyThemedColours later
 * reads those pairs back while walking the tree, so a theme change needs no list of parts.
 */
#include "platform/ui/kit_style.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_sprites.hpp"
#include "platform/ui/text.hpp"

namespace engine::kit {

namespace {
// The pictures show the states; the tints only soften them.
constexpr Color kPressedTint(0.94f, 0.94f, 0.94f, 1.0f);
constexpr Color kDisabledTint(0.72f, 0.72f, 0.74f, 0.7f);
}  // namespace

Image& MakeSliced(Image& image, const char* sprite) {
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    image.pixelsPerUnit = kit_sprites::kPixelsPerUnit;
    return image;
}

Image& MakeSurface(Image& image) { return MakeSliced(image, kit_sprites::kCard); }

Image& MakeChip(Image& image) { return MakeSliced(image, kit_sprites::kChip); }

// Image.color is left alone, so the caller picks the button's colour separately.
void StyleButton(Button& button, Image& image) {
    MakeSliced(image, kit_sprites::kButton);
    button.pressedSprite = kit_sprites::kButtonPressed;
    button.disabledSprite = kit_sprites::kButtonDisabled;
    // The pressed face sits this much lower, on a lip 2 units deep.
    button.pressedChildOffset = {0.0f, -(kButtonLip - 2.0f)};
    button.pressedTint = kPressedTint;
    button.disabledTint = kDisabledTint;
}

Text& ShadowText(Text& text) {
    text.shadowColor = kTextShadow;
    text.shadowDistance = kTextShadowDistance;
    return text;
}

// Set the image's size before calling: the pressed offset is computed from it once and does not
// follow later resizing. A height of 112 gives 112 × 4 / 128 = 3.5 units down.
void StyleDisc(Button& button, Image& image) {
    image.sprite = kit_sprites::kDisc;
    image.type = ImageType::Simple;
    image.preserveAspect = true;
    button.pressedSprite = kit_sprites::kDiscPressed;
    button.disabledSprite = kit_sprites::kDiscDisabled;
    // The disc's face drops 4 of its picture's 128 pixels.
    button.pressedChildOffset = {0.0f, -image.size.y * 4.0f / 128.0f};
    button.pressedTint = kPressedTint;
    button.disabledTint = kDisabledTint;
}

// Any stored value other than 1 counts as the light theme.
bool DarkThemeStored(const SettingsStore& prefs) { return prefs.GetInt(kDarkThemeKey) == 1; }

void SetThemedColour(GameObject& object, Color light, Color dark, bool darkTheme) {
    auto* themed = object.GetComponent<ThemedColour>();
    // Added only when absent, so calling again replaces the pair instead of stacking components.
    if (!themed) themed = &object.AddComponent<ThemedColour>();
    themed->light = light;
    themed->dark = dark;
    if (auto* graphic = object.GetComponent<Graphic>()) graphic->color = darkTheme ? dark : light;
}

void ApplyThemedColours(GameObject& root, bool darkTheme) {
    if (auto* themed = root.GetComponent<ThemedColour>()) {
        if (auto* graphic = root.GetComponent<Graphic>()) {
            graphic->color = darkTheme ? themed->dark : themed->light;
        }
    }
    // Descends even through objects that have no colour pair, since their children may have one.
    for (const auto& child : root.children()) ApplyThemedColours(*child, darkTheme);
}

}  // namespace engine::kit
