#pragma once
// The button click player, kept across scene loads.
#include "platform/engine/component.hpp"

namespace engine {
class AudioSource;
}

class BtnMusicManager : public engine::Component {
  public:
    // The live manager, or nullptr.
    static BtnMusicManager* Instance;

    // Plays the click when "Sound" is 1; does nothing without a manager.
    static void PlayBtn();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::AudioSource* source_ = nullptr;
};
