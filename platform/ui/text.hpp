#pragma once
// An interface text inside its rectangle.
#include <string>

#include "platform/ui/graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    Text(std::string text_, int fontSize_, Vec2 size_ = {300.0f, 80.0f}) : text(std::move(text_)), fontSize(fontSize_) {
        raycastTarget = false;
        size = size_;
    }
    std::string text;  // UTF-8
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    float lineSpacing = 1.0f;
    // A soft copy drawn under the text, offset by shadowDistance (units, y
    // up): it keeps light text legible on a light or changing background.
    // Clear: no shadow.
    Color shadowColor = Color::Clear();
    Vec2 shadowDistance{0.0f, -3.0f};
};

}  // namespace engine
