#pragma once
// Crazy Time sounds and the Crazy Time first-time keys; one plain object for
// the whole run, created on first use.
#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

enum class CrazyTimeSound {
    CRAZY_TRIGGER_1 = 0,
    CRAZY_TRIGGER_2 = 1,
    COUNTDOWN = 2,
    CRAZY_OVER_1 = 3,
    CRAZY_OVER_2 = 4
};

class CrazyTimeManager {
  public:
    // The one instance, created (reading its stored key) on first use.
    static CrazyTimeManager& instance();
    // Drops every game singleton (GameSingletons::Reset), this one with
    // them: the next use reads the store again.
    static void ResetInstance();

    // The sound played when the Crazy Time offer opens.
    int crazySoundIndex = static_cast<int>(CrazyTimeSound::CRAZY_TRIGGER_1);
    // Clips already looked up by sound name.
    std::map<std::string, std::string> clipMap;
    // Sound names by CrazyTimeSound (the two "over" sounds have none).
    const std::array<std::string, 3> soundName{"crazytime", "crazytime", "timeCnt"};
    // Stored keys "CrazyTimeMode_0_ShowFirst" … "CrazyTimeMode_6_ShowFirst".
    static const std::array<std::string, 7> CrazyTimeShowFirst;
    const std::string crazyTimeFirstTimeKey = "CrazyTimeFirstTime";
    // Stored "CrazyTimeFirstTime" (0 stored when it was absent).
    int crazyTimeFirstTime = 0;

    // Plays sound on audio when "Sound" is 1 and the clip "Audio/<name>" exists.
    void PlaySound(int sound, engine::AudioSource* audio);

  private:
    CrazyTimeManager();
};
