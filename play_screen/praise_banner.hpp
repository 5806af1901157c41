#pragma once
// The praise banner's own animation: it pops in, holds and fades each time
// it is shown; the play screen hides it once the animation has played.
#include "platform/engine/component.hpp"

class PraiseBanner : public engine::Component {
  public:
    // Seconds of one showing.
    float length = 1.2f;

    // Played share of the animation (1 and more: played to its end).
    float normalizedTime() const { return length > 0.0f ? elapsed_ / length : 1.0f; }

    void OnEnable() override;
    void Update() override;

  private:
    void Apply();
    float elapsed_ = 0.0f;
};
