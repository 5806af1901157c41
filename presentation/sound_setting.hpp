#pragma once
// The one switch that governs every sound: the stored key "Sound" (1 = on).
#include <string>

namespace engine {
class AudioSource;
class SettingsStore;
}  // namespace engine

namespace presentation {

// Stored-settings key of the sound switch.
inline constexpr const char* kSoundKey = "Sound";

// True when the stored switch is 1 (an absent key reads as off).
bool SoundOn();

// The sound button: flips the stored switch and restarts the music under the
// new setting. True when sound is now on.
bool ToggleSound(engine::SettingsStore& prefs);

// Makes clip the source's clip and plays it, only when sound is on and
// there is a source. An empty clip plays nothing.
void PlayClip(engine::AudioSource* source, const std::string& clip);

}  // namespace presentation
