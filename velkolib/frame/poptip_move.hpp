#pragma once
// A tip that rises once shown, then hides and waits at its place.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"

namespace VelkoLib {

class PoptipMove : public engine::Component {
  public:
    static constexpr float kRise = 3.0f;  // world units
    static constexpr float kRiseSeconds = 2.0f;

    // World position when the tip was shown.
    engine::Vec3 backupPos{};

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween rise_;
};

}  // namespace VelkoLib
