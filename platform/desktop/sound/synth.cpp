#include "platform/desktop/sound/synth.hpp"

#include <algorithm>
#include <cmath>

namespace desktop::sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Envelope: short attack, then an exponential fall set by the timbre, and a
// short release so that notes never click.
float Envelope(Timbre t, double time, double length) {
    const double attack = t == Timbre::Pad ? std::min(0.25, length * 0.3) : 0.004;
    const double release = t == Timbre::Pad ? 0.3 : 0.03;
    double env = time < attack ? time / attack : 1.0;
    switch (t) {
        case Timbre::Bell:
            env *= std::exp(-(time - attack) * 4.0);
            break;
        case Timbre::Pluck:
            env *= std::exp(-(time - attack) * 9.0);
            break;
        case Timbre::Bass:
            env *= std::exp(-(time - attack) * 2.5);
            break;
        case Timbre::Square:
            env *= std::exp(-(time - attack) * 3.0);
            break;
        default:
            break;
    }
    if (time > length) env *= std::max(0.0, 1.0 - (time - length) / release);
    return static_cast<float>(std::max(0.0, env));
}

double Release(Timbre t) { return t == Timbre::Pad ? 0.3 : 0.03; }

float Wave(Timbre t, double phase, double time) {
    const double s = std::sin(phase);
    switch (t) {
        case Timbre::Sine:
            return static_cast<float>(s);
        case Timbre::Bell:
            return static_cast<float>(0.7 * s + 0.2 * std::sin(2 * phase) * std::exp(-time * 6) +
                                      0.1 * std::sin(3 * phase) * std::exp(-time * 9));
        case Timbre::Pluck:
            return static_cast<float>(0.6 * s + 0.3 * std::sin(2 * phase) * std::exp(-time * 12) +
                                      0.1 * std::sin(4 * phase) * std::exp(-time * 20));
        case Timbre::Pad: {
            // Triangle from its first three odd harmonics: soft, round.
            return static_cast<float>(0.81 *
                                      (s - std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25));
        }
        case Timbre::Square:
            return static_cast<float>(0.6 * (s + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 +
                                             std::sin(7 * phase) / 7));
        case Timbre::Bass:
            return static_cast<float>(0.85 * s + 0.15 * std::sin(2 * phase));
    }
    return 0.0f;
}
}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Track::Track(double seconds)
    : seconds_(seconds),
      data_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * kRate)))) {}

void Track::Add(std::size_t index, float value) {
    if (index < data_.size()) {
        data_[index] += value;
        return;
    }
    const std::size_t t = index - data_.size();
    if (t >= tail_.size()) tail_.resize(t + 1, 0.0f);
    tail_[t] += value;
}

void Track::Note(double start, double length, double hz, float gain, Timbre timbre,
                 double pitchEndHz) {
    const double total = length + Release(timbre);
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
    const auto count = static_cast<std::size_t>(total * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitchEndHz > 0 ? hz + (pitchEndHz - hz) * std::min(1.0, t / length) : hz;
        phase += kTwoPi * f / kRate;
        Add(first + i, gain * Envelope(timbre, t, length) * Wave(timbre, phase, t));
    }
}

void Track::Noise(double start, double length, float gain, float brightness, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    std::uint32_t state = seed ? seed : 1u;
    float low = 0.0f, prev = 0.0f;
    const float smooth = 0.05f + 0.9f * (1.0f - std::clamp(brightness, 0.0f, 1.0f));
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state & 0xFFFF) / 32768.0f - 1.0f;
        low = low * smooth + white * (1.0f - smooth);
        // Bright noise keeps the difference (highs), dark noise the low-passed part.
        const float v = brightness > 0.5f ? white - prev * 0.7f : low * 2.0f;
        prev = white;
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 6.0 / std::max(0.01, length));
        Add(first + i, gain * static_cast<float>(env) * v);
    }
}

void Track::FoldTail() {
    for (std::size_t i = 0; i < tail_.size() && i < data_.size(); ++i) data_[i] += tail_[i];
    tail_.clear();
}

void Track::Normalize(float peak) {
    float loudest = 0.0f;
    for (float v : data_) loudest = std::max(loudest, std::fabs(v));
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (float& v : data_) v *= k;
}

engine::Samples Track::Take() {
    engine::Samples s;
    s.rate = kRate;
    s.data = std::move(data_);
    return s;
}

}  // namespace desktop::sound
