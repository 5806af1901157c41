#pragma once
// The message pop-up: shown by the play screen, it fades out and hides
// itself after a moment.
#include <unordered_map>

#include "platform/engine/component.hpp"
#include "platform/engine/object_id.hpp"

class PopUpPanel : public engine::Component {
  public:
    // Seconds the message stays fully visible, then seconds of the fade.
    float holdSeconds = 1.2f;
    float fadeSeconds = 0.4f;

    // Shows the message again from the start (also when already shown).
    void Show();

    void OnEnable() override;
    void Update() override;

  private:
    // Scales every element's own alpha (remembered the first time) by alpha.
    void SetAlpha(float alpha);
    float elapsed_ = 0.0f;
    std::unordered_map<engine::ObjectId, float> baseAlpha_;
};
