#pragma once
// A tip text that fades out once shown and is opaque again when hidden.
#include "platform/engine/component.hpp"
#include "platform/tween/tween_handle.hpp"

namespace VelkoLib {

class PoptipAlfa : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween fade_;
};

}  // namespace VelkoLib
