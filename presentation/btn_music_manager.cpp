/*
 * Keeps one click player across scene loads: the first Awake claims Instance, and a later copy
 * destroys its own object.
 */
#include "presentation/btn_music_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "presentation/sound_setting.hpp"

BtnMusicManager* BtnMusicManager::Instance = nullptr;

void BtnMusicManager::Awake() {
    if (Instance && Instance != this) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(gameObject().root());
    source_ = gameObject().GetComponent<engine::AudioSource>();
}

void BtnMusicManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (Instance == this) Instance = nullptr;
}

void BtnMusicManager::PlayBtn() {
    if (!Instance || !Instance->source_ || !presentation::SoundOn()) return;
    Instance->source_->Play();
}
