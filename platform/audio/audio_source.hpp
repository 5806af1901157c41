#pragma once
// A sound player as state: clip by resource path, loop, volume, playing.
// The desktop back end mirrors this state into the mixer; headless nothing
// sounds but the state behaves the same (a clip ends after its length).
#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
  public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever this source plays, once.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Increases with every Play, so a back end sees restarts.
    int playSerial() const { return playSerial_; }
    bool paused() const { return paused_; }

    struct OneShot {
        std::string clip;
        float volume = 1.0f;
    };
    // One-shots requested since the last call (the back end drains them).
    std::vector<OneShot> TakeOneShots();

    void Awake() override;
    void Update() override;

  private:
    // A frame when a clip played once ends.
    void AskForEnd();

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int playSerial_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
