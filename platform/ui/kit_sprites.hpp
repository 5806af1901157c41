#pragma once
// Resource paths of the interface kit's generated pictures: one family of
// rounded, lipped buttons, soft-shadowed cards, flat chips, round discs and
// white glyphs, all neutral so that an image's colour tints them.
namespace engine::kit_sprites {

// Sliced pictures (ImageType::Sliced) at one picture pixel per canvas unit.
inline constexpr const char* kButton = "Sprites/kit/button";
inline constexpr const char* kButtonPressed = "Sprites/kit/button_pressed";
inline constexpr const char* kButtonDisabled = "Sprites/kit/button_disabled";
inline constexpr const char* kCard = "Sprites/kit/card";
inline constexpr const char* kChip = "Sprites/kit/chip";
// A ring drawn around a button (size it 2 × (kOutlineWidth + kOutlineGap) larger).
inline constexpr const char* kOutline = "Sprites/kit/outline";
// Square pictures (drawn with their aspect kept).
inline constexpr const char* kDisc = "Sprites/kit/disc";
inline constexpr const char* kDiscPressed = "Sprites/kit/disc_pressed";
inline constexpr const char* kDiscDisabled = "Sprites/kit/disc_disabled";
// White glyphs on a transparent square, "Sprites/kit/glyph/<name>".
inline constexpr const char* kGlyphPrefix = "Sprites/kit/glyph/";

// Picture pixels per canvas unit of the sliced pictures.
inline constexpr float kPixelsPerUnit = 1.0f;

}  // namespace engine::kit_sprites
