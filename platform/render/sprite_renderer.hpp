#pragma once
// A world sprite by resource path. Drawn by sorting order, then depth
// (smaller z in front), then hierarchy order.
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite_, Vec2 size_ = {2.0f, 2.0f})
        : sprite(std::move(sprite_)), size(size_) {}
    std::string sprite;
    // Drawn size in world units at scale 1.
    Vec2 size{2.0f, 2.0f};
    Color color = Color::White();
    int sortingOrder = 0;
};

}  // namespace engine
