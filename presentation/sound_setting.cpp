#include "presentation/sound_setting.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

namespace presentation {

bool SoundOn() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->prefs().GetInt(kSoundKey) == 1;
}

void PlayClip(engine::AudioSource* source, const std::string& clip) {
    if (!source || clip.empty() || !SoundOn()) return;
    source->clip = clip;
    source->Play();
}

}  // namespace presentation
