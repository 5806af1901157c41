#pragma once
// A sparkle holder with two particle children: hides itself (back to its
// pool) once the shown effect has played.
#include "platform/engine/component.hpp"

class Particle : public engine::Cloneable<Particle> {
  public:
    void Update() override;
};
