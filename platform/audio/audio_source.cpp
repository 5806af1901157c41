/*
 * Tracks playback as flags and a running time, without producing sound. Update adds the frame's
 * unscaled time and compares it with the clip's length, while AskForEnd asks the engine for a
 * frame when a clip that does not loop is due to end.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    ++playSerial_;
    AskForEnd();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

// Copying playing_ means that pausing a stopped source leaves it unpaused.
void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() {
    paused_ = false;
    AskForEnd();
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
    // The cap of 64 bounds the list when nothing drains it; further requests are dropped until
    // TakeOneShots empties it.
    if (oneShots_.size() < 64) oneShots_.push_back({clipPath, volumeScale});
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() {
    std::vector<OneShot> out;
    out.swap(oneShots_);
    return out;
}

void AudioSource::Update() {
    if (!playing_ || paused_) return;
    time_ += engine().time().unscaledDeltaTime;
    const float length = engine().resources().ClipLength(clip);
    // Without a positive length there is no end to reach, so the source stays playing until Stop.
    if (length <= 0.0f) return;
    if (time_ >= length) {
        // Looping subtracts whole lengths instead of resetting, which keeps the overshoot: time
        // 5.0 in a clip of 2.0 becomes 1.0.
        if (loop) {
            while (time_ >= length) time_ -= length;
        } else {
            playing_ = false;
            time_ = 0.0f;
        }
    }
    AskForEnd();
}

void AudioSource::AskForEnd() {
    // A clip played once ends at its length, a still screen or not: the
    // mixer frees its voice and the game may play it again.
    if (!playing_ || paused_ || loop) return;
    const float length = engine().resources().ClipLength(clip);
    // A 3 second clip at 1 second asks for a frame within 2 seconds.
    if (length > 0.0f) engine().WakeWithin(length - time_);
}

}  // namespace engine
