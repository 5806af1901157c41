#pragma once
// An interface picture: a sprite by resource path (empty: a plain rectangle)
// with tint and an optional fill (progress bars, cooldown wipes).
#include <string>

#include "platform/ui/graphic.hpp"

namespace engine {

// Sliced: the picture's border corners keep their size (see Bitmap::border),
// so one rounded picture serves every size of button, card and panel.
enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;
    explicit Image(std::string sprite_, Vec2 size_ = {100.0f, 100.0f}) : sprite(std::move(sprite_)) {
        size = size_;
    }
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0..1 of the picture shown when Filled.
    float fillAmount = 1.0f;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 bottom, 1 top.
    int fillOrigin = 0;
    bool preserveAspect = false;
    // Sliced: picture pixels per canvas unit (a picture drawn at twice the
    // canvas detail has 2).
    float pixelsPerUnit = 1.0f;
};

}  // namespace engine
