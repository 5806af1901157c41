#pragma once
// A background whose picture slides sideways (half a picture width per
// second). The engine's sprites have no texture offset, so two copies of the
// picture (children 0 and 1) are placed side by side at the offset.
#include "platform/engine/component.hpp"

class ScrollBackground : public engine::Cloneable<ScrollBackground> {
  public:
    float speed = 0.5f;
    // Width of one picture in world units.
    float width = 20.0f;

    // The texture offset of this frame (0..1 of a picture width).
    float offset() const { return offset_; }

    void Start() override;
    void Update() override;

  private:
    double startTime_ = 0.0;
    float offset_ = 0.0f;
};
