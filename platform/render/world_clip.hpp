#pragma once
// Cuts the world sprites, texts and particles of this object's subtree off
// outside a rectangle in world units, so that things moving in from outside
// it (tiles dropping in) stay hidden until they enter it. The nearest clip
// above a part counts.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace engine {

class WorldClip : public Cloneable<WorldClip> {
  public:
    WorldClip() = default;
    WorldClip(Vec2 min_, Vec2 max_) : min(min_), max(max_) {}
    // Corners in world units: lower left and upper right.
    Vec2 min{};
    Vec2 max{};
};

}  // namespace engine
