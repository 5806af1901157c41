/*
 * Keeps the sound device in step with the game's audio sources. Sync is meant to be called again
 * and again: through SyncVoice it gives a sounding source its own channel while one is free, it
 * plays one-shots on other channels, and it stops voices whose source is gone. Sound data comes
 * through ChunkFor, which converts a clip once to the device's format and keeps it; long clips are
 * made on worker threads from the constructor on. Without a device open_ stays false, and Sync and
 * SetPaused then make no SDL_mixer calls.
 */
#include "platform/desktop/audio_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/audio/audio_source.hpp"
#include "platform/desktop/sound/game_clips.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace desktop {

namespace {
// The first kVoiceChannels of these are reserved for sources; one-shots share the rest.
constexpr int kChannels = 32;

constexpr double kMakeAheadSeconds = 5.0;

// Probing a machine without sound through ALSA prints pages of errors; look
// for a sound card or a sound server first.
bool MayHaveAudioDevice() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
    if (std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::filesystem::path dir(run);
        for (const char* socket : {"pulse/native", "pipewire-0"}) {
            if (std::filesystem::exists(dir / socket, ec)) return true;
        }
    }
    return false;
}

// Maps 0..1 to SDL_mixer's 0..128: 0.5 gives 64, and anything under about 0.004 rounds to silence.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioMixer::AudioMixer(engine::Resources& resources) : resources_(resources) {
    if (!MayHaveAudioDevice()) {
        spdlog::info("no audio device found; the game plays silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("no audio ({}); the game plays silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::info("no audio device ({}); the game plays silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int channels = 2;
    // The device may have opened with another rate or format than asked for, and Convert has to
    // aim at the real one.
    Mix_QuerySpec(&rate_, &format_, &channels);
    channels_ = channels;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(static_cast<int>(kVoiceChannels));
    // SDL_mixer marks a paused channel with the tick count, so a pause in the
    // first millisecond after SDL started (tick 0) would not hold; wait it out.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    open_ = true;
    // Music takes a noticeable moment to synthesise; make it beside the
    // main loop instead of in it. The recipes are pure functions, so the
    // workers share nothing with the game.
    for (auto& clip : sound::GameClips()) {
        if (clip.seconds < kMakeAheadSeconds || !resources_.HasClip(clip.path)) continue;
        making_.emplace(clip.path, std::async(std::launch::async, clip.make));
    }
}

AudioMixer::~AudioMixer() {
    if (!open_) return;
    // Channels stop first, as they may still read the chunks; then the chunk headers go, then the
    // sample buffers they point into. Unfinished futures are left to their own destructors, which
    // wait for the worker.
    Mix_HaltChannel(-1);
    for (auto& [path, clip] : clips_) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    }
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns null either for good (the path is in missing_, which also keeps the warning to one) or
// only for now, when pending is true because a worker is still busy. Asking again later helps in
// the second case only.
Mix_Chunk* AudioMixer::ChunkFor(const std::string& path, bool& pending) {
    pending = false;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.chunk;
    if (missing_.count(path)) return nullptr;
    if (auto it = making_.find(path); it != making_.end()) {
        // A wait of zero just polls, so the caller isn't held up by a busy worker.
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            pending = true;
            return nullptr;
        }
        const engine::Samples samples = it->second.get();
        making_.erase(it);
        return Convert(path, samples);
    }
    const engine::Samples* samples = resources_.ClipSamples(path);
    if (!samples) {
        spdlog::warn("no sound under '{}'; it stays silent", path);
        missing_.insert(path);
        return nullptr;
    }
    return Convert(path, *samples);
}

Mix_Chunk* AudioMixer::Convert(const std::string& path, const engine::Samples& in) {
    const engine::Samples* samples = &in;
    if (samples->data.empty() || samples->rate <= 0) {
        spdlog::warn("the sound '{}' is empty; it stays silent", path);
        missing_.insert(path);
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, samples->rate, format_,
                          static_cast<Uint8>(channels_), rate_) < 0) {
        spdlog::warn("cannot convert the sound '{}': {}", path, SDL_GetError());
        missing_.insert(path);
        return nullptr;
    }
    Clip clip;
    const std::size_t bytes = samples->data.size() * sizeof(float);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input. 1000 mono floats are 4000 bytes; as 16-bit stereo at double the rate they
    // become about 8000.
    clip.pcm.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(clip.pcm.data(), samples->data.data(), bytes);
    cvt.buf = clip.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        spdlog::warn("cannot convert the sound '{}': {}", path, SDL_GetError());
        missing_.insert(path);
        return nullptr;
    }
    const int length = cvt.needed ? cvt.len_cvt : cvt.len;
    clip.pcm.resize(static_cast<std::size_t>(length));
    // The chunk borrows the buffer, which lives as long as the clip entry.
    clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
    if (!clip.chunk) {
        missing_.insert(path);
        return nullptr;
    }
    // The chunk holds a raw pointer into pcm, so the clip is moved, not copied, to keep the same
    // buffer.
    return clips_.emplace(path, std::move(clip)).first->second.chunk;
}

// Mix_Playing also counts paused channels, so a paused voice stays owned. The test for -1 matters,
// as SDL_mixer takes it to mean all channels.
bool AudioMixer::Owns(const Voice& v) const { return v.channel >= 0 && Mix_Playing(v.channel); }

void AudioMixer::Halt(const Voice& v) {
    if (v.channel < 0) return;
    Mix_HaltChannel(v.channel);
    // The slot is freed only here, so a voice that has finished still keeps others off its channel
    // until its source stops, restarts or goes away.
    voiceChannels_[static_cast<std::size_t>(v.channel)] = engine::kNoObject;
}

int AudioMixer::FreeVoiceChannel(engine::ObjectId owner) {
    for (std::size_t c = 0; c < voiceChannels_.size(); ++c) {
        if (voiceChannels_[c] == engine::kNoObject) {
            voiceChannels_[c] = owner;
            return static_cast<int>(c);
        }
    }
    if (!warnedFull_)
        spdlog::warn("more than {} sounds at once; the newest stays silent", voiceChannels_.size());
    warnedFull_ = true;
    return -1;
}

void AudioMixer::SyncVoice(engine::AudioSource& source) {
    const bool wanted = source.isPlaying() || source.paused();
    auto it = voices_.find(source.id());
    if (!wanted) {
        if (it != voices_.end()) {
            Halt(it->second);
            voices_.erase(it);
        }
        return;
    }
    // A new serial means the same clip was started again, so it has to begin from the top even if
    // it's still sounding.
    const bool fresh = it == voices_.end() || it->second.serial != source.playSerial() ||
                       it->second.clip != source.clip;
    if (fresh) {
        if (it != voices_.end()) {
            Halt(it->second);
            voices_.erase(it);
        }
        bool pending = false;
        Voice v;
        v.serial = source.playSerial();
        v.clip = source.clip;
        v.chunk = ChunkFor(source.clip, pending);
        if (pending) return;  // not made yet: it starts on a later frame
        if (v.chunk) {
            v.channel = FreeVoiceChannel(source.id());
            if (v.channel >= 0) Mix_PlayChannel(v.channel, v.chunk, source.loop ? -1 : 0);
        }
        // Stored even when no channel was free, so a silent voice isn't retried on each call, only
        // on the next start or clip change.
        it = voices_.emplace(source.id(), v).first;
    }
    if (!Owns(it->second)) return;
    Mix_Volume(it->second.channel, source.mute ? 0 : MixVolume(source.volume));
    // Also catches a voice started just above while the whole mixer is paused.
    if (source.paused() || paused_) {
        Mix_Pause(it->second.channel);
    } else if (Mix_Paused(it->second.channel)) {
        Mix_Resume(it->second.channel);
    }
}

void AudioMixer::Sync(engine::Engine& engine) {
    Sync(engine.FindObjectsOfType<engine::AudioSource>());
}

void AudioMixer::Sync(const std::vector<engine::AudioSource*>& sources) {
    std::set<engine::ObjectId> seen;
    for (engine::AudioSource* source : sources) {
        if (!source->isActiveAndEnabled()) continue;
        seen.insert(source->id());
        // Taken before the device check and dropped if they can't sound now: while paused, at
        // volume 0, or with the clip still being made.
        const std::vector<engine::AudioSource::OneShot> shots = source->TakeOneShots();
        if (!open_) continue;
        SyncVoice(*source);
        for (const auto& shot : shots) {
            const int volume = source->mute ? 0 : MixVolume(source->volume * shot.volume);
            if (volume == 0 || paused_) continue;
            bool pending = false;
            if (Mix_Chunk* chunk = ChunkFor(shot.clip, pending)) {
                const int channel = Mix_PlayChannel(-1, chunk, 0);
                if (channel >= 0) Mix_Volume(channel, volume);
            }
        }
    }
    // Sources that went away (destroyed or deactivated) stop sounding.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!seen.count(it->first)) {
            Halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioMixer::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        // This also wakes channels whose own source is paused; the next Sync pauses those again.
        Mix_Resume(-1);
    }
}

}  // namespace desktop
