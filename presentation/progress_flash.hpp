#pragma once
// The colour pulse of one progress-bar segment.
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"

namespace engine {
class Image;
}

class ProgressFlash : public engine::Component {
  public:
    // The colour the pulse runs towards.
    void SetEndColor(engine::Color endColod);
    // The colour the pulse starts from; shown at once.
    void SetCrazyColor(engine::Color crazyColor);
    // Pulses red, green and blue towards the end colour and back, for ever.
    void StartFlash(float duration);
    // Stops the pulse; with complete the values first jump to their ends.
    void StopFlash(bool complete);
    // The pulse runs.
    bool IsActive() const;
    // No pulse was ever started.
    bool IsTweenNull() const { return !started_; }

    engine::Color imgColor = engine::Color::White();

    void Start() override;
    void Update() override;

  private:
    engine::Image* Picture();

    engine::Color _endColor = engine::Color::White();
    engine::Image* img = nullptr;
    engine::Tween rTweener, gTweener, bTweener;
    bool started_ = false;
};
