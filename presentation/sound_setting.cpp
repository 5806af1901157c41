/*
 * Keeps sound behind one stored integer, which PlayClip tests through SoundOn before it touches a
 * source.
 */
#include "presentation/sound_setting.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/music_manager.hpp"

namespace presentation {

// With no current engine there is nothing to read, so sound counts as off.
bool SoundOn() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->prefs().GetInt(kSoundKey) == 1;
}

bool ToggleSound(engine::SettingsStore& prefs) {
    const bool on = prefs.GetInt(kSoundKey) != 1;
    // Written before PlayMusic, which is to run under the new setting.
    prefs.SetInt(kSoundKey, on ? 1 : 0);
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic();
    return on;
}

void PlayClip(engine::AudioSource* source, const std::string& clip) {
    if (!source || clip.empty() || !SoundOn()) return;
    source->clip = clip;
    source->Play();
}

}  // namespace presentation
