#pragma once
// Praise banners shown after long combos and the "new best" badges.
#include <string>

#include "platform/desktop/art/pixel_canvas.hpp"

namespace desktop::art {

enum class Praise { Good, Cool, Wonderful, Clear };

// A ribbon with the praise word, 560 × 220 pixels.
engine::Bitmap PraisePicture(Fonts& fonts, Praise praise);
// The round badge that marks a new best score; chinese picks "新" over "NEW".
engine::Bitmap NewBadgePicture(Fonts& fonts, bool chinese, int size = 128);

// Text with a dark outline and a soft drop shadow, centred on centre.
void OutlinedText(PixelCanvas& canvas, Fonts& fonts, const std::string& text, int px, Color fill,
                  Color outline, Vec2 centre, float outlineWidth);

}  // namespace desktop::art
