#pragma once
// The interface kit's pictures: every button, card, chip and round button of
// every screen is one of these, tinted by its image colour. They are neutral
// (white faces, grey lips, black shadows) so that a tint gives the colour and
// the light and dark themes share them.
#include <string>
#include <vector>

#include "platform/desktop/art/pixel_canvas.hpp"
#include "platform/ui/kit_style.hpp"

namespace desktop::art {

enum class KitPicture {
    Button,          // rounded, glossy face on a darker lip, soft shadow
    ButtonPressed,   // the face pushed down onto its lip, no gloss
    ButtonDisabled,  // flat face, no shadow: nothing to press
    Card,            // white card, large radius, lifted by a wide soft shadow
    Chip,            // small flat rounded plate (statistic wells, badges, dots)
    Disc,            // round button on a lip
    DiscPressed,
    DiscDisabled,
    Outline,  // a rounded ring around a button: the chosen one of a group
};

// Corner radii, lip and ring in canvas units (one picture pixel each): the
// kit's shapes, which the sliced pictures keep at any size.
inline constexpr float kKitButtonRadius = engine::kit::kButtonRadius;
inline constexpr float kKitButtonLip = engine::kit::kButtonLip;
inline constexpr float kKitCardRadius = engine::kit::kCardRadius;
inline constexpr float kKitChipRadius = engine::kit::kChipRadius;
inline constexpr float kKitOutlineWidth = engine::kit::kOutlineWidth;
inline constexpr float kKitOutlineGap = engine::kit::kOutlineGap;

// The picture, with its slice border and shadow outset set.
engine::Bitmap KitPictureOf(KitPicture picture);

// Names of the glyphs drawn by GlyphPicture.
const std::vector<std::string>& GlyphNames();
// A white glyph on a transparent size × size square (empty when the name is unknown).
engine::Bitmap GlyphPicture(const std::string& name, int size = 96);

}  // namespace desktop::art
