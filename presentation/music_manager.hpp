#pragma once
// The background music player, kept across scene loads: the normal track and
// the Crazy Time track, switched with a fade; follows the sound switch.
#include <map>
#include <optional>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/tween/tween_handle.hpp"

namespace engine {
class AudioSource;
}

class MusicManager : public engine::Component {
  public:
    // The live manager, or nullptr.
    static MusicManager* Instance;

    // Music id → resource path: 0 the normal music, 1 the Crazy Time music.
    std::map<int, std::string> audioPathDict;
    // Clips already looked up (a clip is its resource path here).
    std::map<int, std::string> audioClipDict;
    // The player on this object (its first clip and loop come from the scene).
    engine::AudioSource* musicAudioSource = nullptr;
    float musicVolume = 1.0f;

    // Starts the music when "Sound" is 1 and it is silent; stops it when
    // "Sound" is not 1 and it plays.
    void PlayMusic();
    // Fades out over fadeOutTime, switches to music id, then fades in over
    // fadeInTime (playing only when "Sound" is 1).
    void PlayMusic(int id, bool loop, float fadeOutTime, float fadeInTime);
    // The clip of id (cached), or nothing for an id without a path or a
    // resource that is not a clip.
    std::optional<std::string> GetAudioClip(int id);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Tween fade_;
    bool duplicate_ = false;
};
