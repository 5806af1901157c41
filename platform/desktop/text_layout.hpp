#pragma once
// Breaking a UTF-8 text into lines that fit a width (between words, and
// between any two Chinese characters) and rasterising the block as white
// glyphs on transparency, so one picture serves every text colour.
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/sdl_handles.hpp"

namespace desktop {

class Fonts;

// Width in pixels of a piece of text.
using MeasureFn = std::function<int(const std::string&)>;

// Lines of text that fit maxWidth (0: only explicit line breaks). A word
// wider than the width is split between characters.
std::vector<std::string> BreakLines(const std::string& text, int maxWidth,
                                    const MeasureFn& measure);

struct TextBlockStyle {
    int px = 40;
    bool bold = false;
    int hAlign = 1;  // 0 left, 1 centre, 2 right
    float lineSpacing = 1.0f;
    int wrapWidth = 0;
    bool operator==(const TextBlockStyle&) const = default;
};

// The weight and size the text is really set in: bold Chinese text is set
// regular and a little larger (the face has no bold of its own).
TextBlockStyle FaceStyle(const std::string& text, const TextBlockStyle& style);

// The text as a white ARGB picture; nullptr when there is nothing to draw or
// no font.
SurfacePtr RenderTextBlock(Fonts& fonts, const std::string& text, const TextBlockStyle& style);

}  // namespace desktop
