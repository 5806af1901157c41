#pragma once
// A rising block of the Crazy Time backdrop: rises, fades in the last second
// of Crazy Time, and goes once above the screen.
#include "platform/engine/component.hpp"

class ScrollBlockMove : public engine::Cloneable<ScrollBlockMove> {
  public:
    int speed = 30;  // world units per second

    void Update() override;
};
