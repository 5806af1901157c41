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
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() { paused_ = playing_; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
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
    if (length <= 0.0f) return;
    if (time_ >= length) {
        if (loop) {
            while (time_ >= length) time_ -= length;
        } else {
            playing_ = false;
            time_ = 0.0f;
        }
    }
}

}  // namespace engine
