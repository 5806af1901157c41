/*
 * Owns the one background music source that outlives scene loads. The first Awake claims Instance
 * and fills the path table, then Start brings playback in line with the sound switch. A change of
 * track runs as a chain: fade out, swap the clip in the completion callback, fade in. Both fades
 * share fade_, so one handle controls whichever is running.
 */
#include "presentation/music_manager.hpp"

#include <spdlog/spdlog.h>

#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "presentation/sound_setting.hpp"

MusicManager* MusicManager::Instance = nullptr;

void MusicManager::Awake() {
    if (Instance && Instance != this) {
        // The first manager keeps playing; a later scene's copy goes.
        duplicate_ = true;
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(gameObject().root());
    audioPathDict = {{0, "Audio/bgm"}, {1, "Audio/crazybgm"}};
    audioClipDict.clear();
    musicAudioSource = gameObject().GetComponent<engine::AudioSource>();
}

void MusicManager::Start() {
    // A duplicate leaves Awake before taking an audio source and must not start music or touch the
    // settings.
    if (duplicate_ || !musicAudioSource) return;
    auto& prefs = engine().prefs();
    // The switch is stored as on when absent, before SoundOn is asked below.
    if (!prefs.HasKey(presentation::kSoundKey)) prefs.SetInt(presentation::kSoundKey, 1);
    if (presentation::SoundOn()) {
        if (!musicAudioSource->isPlaying()) musicAudioSource->Play();
    } else {
        musicAudioSource->Stop();
    }
}

void MusicManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MusicManager::PlayMusic() {
    if (!musicAudioSource) return;
    const bool on = presentation::SoundOn();
    if (on && !musicAudioSource->isPlaying()) {
        musicAudioSource->Play();
    } else if (!on && musicAudioSource->isPlaying()) {
        musicAudioSource->Stop();
    }
}

void MusicManager::PlayMusic(int id, bool loop, float fadeOutTime, float fadeInTime) {
    if (!musicAudioSource) return;
    engine::AudioSource* source = musicAudioSource;
    // Only one fade may drive the volume, so a running one, out or in, ends before the new one
    // starts.
    fade_.Kill();
    const engine::ObjectId owner = gameObject().id();
    fade_ = engine::FloatTo(
        engine(), owner, [source] { return source->volume; },
        [source](const float& v) { source->volume = v; }, 0.0f, fadeOutTime);
    // The clip changes only once the fade-out has completed, so the old track is not cut off while
    // audible.
    fade_.OnComplete([this, source, id, loop, fadeInTime, owner] {
        // An id without a clip keeps the current one; the loop setting and the fade-in still
        // apply.
        if (auto clip = GetAudioClip(id)) source->clip = *clip;
        source->loop = loop;
        source->volume = 0.0f;
        if (presentation::SoundOn()) source->Play();
        // Runs even with the sound off, so the volume is back at musicVolume when PlayMusic()
        // later starts the source.
        fade_ = engine::FloatTo(
            engine(), owner, [source] { return source->volume; },
            [source](const float& v) { source->volume = v; }, musicVolume, fadeInTime);
    });
}

std::optional<std::string> MusicManager::GetAudioClip(int id) {
    if (auto it = audioClipDict.find(id); it != audioClipDict.end()) return it->second;
    auto path = audioPathDict.find(id);
    if (path == audioPathDict.end()) return std::nullopt;
    if (!engine().resources().HasClip(path->second)) return std::nullopt;
    audioClipDict[id] = path->second;
    return path->second;
}
