#pragma once
// The interface kit's pictures: every button, card, chip and round button of
// every screen is one of these, tinted by its image colour. They are neutral
// (white faces, grey lips, black shadows) so that a tint gives the colour and
// the light and dark themes share them.
#include <string>
#include <vector>

#include "platform/desktop/art/pixel_canvas.hpp"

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

// Corner radii and lip in canvas units; the sliced pictures keep them at any size.
inline constexpr float kKitButtonRadius = 22;
inline constexpr float kKitButtonLip = 8;
inline constexpr float kKitCardRadius = 28;
inline constexpr float kKitChipRadius = 14;
// The outline's ring: its inner edge follows a button's corner kKitOutlineGap outside it.
inline constexpr float kKitOutlineWidth = 6;
inline constexpr float kKitOutlineGap = 4;

// The picture, with its slice border and shadow outset set.
engine::Bitmap KitPictureOf(KitPicture picture);

// Names of the glyphs drawn by GlyphPicture.
const std::vector<std::string>& GlyphNames();
// A white glyph on a transparent size × size square (empty when the name is unknown).
engine::Bitmap GlyphPicture(const std::string& name, int size = 96);

}  // namespace desktop::art
