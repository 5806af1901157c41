#pragma once
// Mirrors the engine's audio sources into SDL_mixer: what a source plays,
// loops, its volume and mute, its pause, and its one-shots. Without an audio
// device everything stays silent and nothing fails.
#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/object_id.hpp"

struct Mix_Chunk;

namespace engine {
class Engine;
class Resources;
struct Samples;
class AudioSource;
}  // namespace engine

namespace desktop {

class AudioMixer {
  public:
    explicit AudioMixer(engine::Resources& resources);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // True when a device is open.
    bool active() const { return open_; }
    // Brings the mixer in line with the active sources of this frame.
    void Sync(const std::vector<engine::AudioSource*>& sources);
    // The same, finding the sources itself.
    void Sync(engine::Engine& engine);
    // Holds or resumes every sound (the app in the background).
    void SetPaused(bool paused);

  private:
    struct Clip {
        std::vector<std::uint8_t> pcm;  // in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        int serial = 0;
        std::string clip;
        Mix_Chunk* chunk = nullptr;
    };
    // The clip in the device's format; nullptr when it is missing or still
    // being made (then pending is set and a later frame tries again).
    Mix_Chunk* ChunkFor(const std::string& path, bool& pending);
    Mix_Chunk* Convert(const std::string& path, const engine::Samples& samples);
    bool Owns(const Voice& v) const;
    void SyncVoice(engine::AudioSource& source);
    void Halt(const Voice& v);
    // Claims a source channel for owner; -1 when all are taken.
    int FreeVoiceChannel(engine::ObjectId owner);

    engine::Resources& resources_;
    bool open_ = false;
    bool paused_ = false;
    int rate_ = 44100;
    std::uint16_t format_ = 0;
    int channels_ = 2;
    std::map<std::string, Clip> clips_;
    std::set<std::string> missing_;
    std::unordered_map<engine::ObjectId, Voice> voices_;
    // Channels 0 .. kVoiceChannels - 1 belong to the sources, one each;
    // one-shots share the rest, so a finished one-shot's channel is never
    // mistaken for a source's voice.
    static constexpr std::size_t kVoiceChannels = 16;
    std::array<engine::ObjectId, kVoiceChannels> voiceChannels_{};  // owner of each source channel
    bool warnedFull_ = false;
    // The long music tracks, synthesised on worker threads while the game starts.
    std::map<std::string, std::future<engine::Samples>> making_;
};

}  // namespace desktop
