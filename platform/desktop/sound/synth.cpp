/*
 * Mixes notes and noise bursts into a float buffer, one sample at a time. Note sums the partials
 * of a timbre from a sine table under an attack, decay and release envelope, Noise shapes
 * pseudo-random numbers, and both go through Add, which puts samples beyond the end into a
 * separate tail. Once everything is added, FoldTail can wrap that tail onto the start, Normalize
 * sets the level and Take hands the buffer over, in that order.
 */
#include "platform/desktop/sound/synth.hpp"

#include <algorithm>
#include <cmath>

namespace desktop::sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One cycle of a sine, looked up instead of computed for every sample.
const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTableSize + 1);
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
        return t;
    }();
    return table;
}

// A partial of a timbre: multiple of the fundamental, strength, and how fast
// it dies away (per second) on top of the note's envelope.
struct Partial {
    double multiple;
    float amplitude;
    double decay;
};

std::vector<Partial> PartialsOf(Timbre t) {
    switch (t) {
        case Timbre::Sine:
            return {{1, 1.0f, 0}};
        case Timbre::Bell:
            return {{1, 0.7f, 0}, {2, 0.2f, 6}, {3, 0.1f, 9}};
        case Timbre::Pluck:
            return {{1, 0.6f, 0}, {2, 0.3f, 12}, {4, 0.1f, 20}};
        // Triangle from its first odd harmonics: soft, round.
        case Timbre::Pad:
            // Strengths fall with the square of the harmonic and alternate in sign: 0.81 / 9 =
            // 0.09 and 0.81 / 25 = 0.0324.
            return {{1, 0.81f, 0}, {3, -0.09f, 0}, {5, 0.0324f, 0}};
        case Timbre::Square:
            return {{1, 0.6f, 0}, {3, 0.2f, 0}, {5, 0.12f, 0}, {7, 0.086f, 0}};
        case Timbre::Bass:
            return {{1, 0.85f, 0}, {2, 0.15f, 0}};
    }
    return {{1, 1.0f, 0}};
}

// How fast the whole note fades after its attack (per second).
double DecayOf(Timbre t) {
    switch (t) {
        case Timbre::Bell:
            return 4.0;
        case Timbre::Pluck:
            return 9.0;
        case Timbre::Bass:
            return 2.5;
        case Timbre::Square:
            return 3.0;
        default:
            return 0.0;
    }
}

// Rising from silence over 4 ms avoids a click; a pad swells for 0.3 of its length, but at most
// 0.25 s.
double AttackOf(Timbre t, double length) {
    return t == Timbre::Pad ? std::min(0.25, length * 0.3) : 0.004;
}
double Release(Timbre t) { return t == Timbre::Pad ? 0.3 : 0.03; }
}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The buffer holds at least one sample, even for a length of zero.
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
    const double release = Release(timbre);
    const double attack = AttackOf(timbre, length);
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
    // The release comes on top of length, so a note sounds longer than asked: a 0.02 s sine runs
    // for 0.05 s.
    const auto count = static_cast<std::size_t>((length + release) * kRate);
    const auto attackSamples = std::max<std::size_t>(1, static_cast<std::size_t>(attack * kRate));
    const auto holdSamples = static_cast<std::size_t>(length * kRate);
    const std::vector<float>& table = SineTable();
    std::vector<Partial> partials = PartialsOf(timbre);
    // Exponential decays advance by one multiplication per sample.
    const double noteFall = std::exp(-DecayOf(timbre) / kRate);
    std::vector<double> fall(partials.size()), level(partials.size(), 1.0);
    for (std::size_t p = 0; p < partials.size(); ++p)
        fall[p] = std::exp(-partials[p].decay / kRate);
    double phase = 0.0;  // in cycles
    double env = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double f =
            pitchEndHz > 0
                ? hz + (pitchEndHz - hz) * std::min(1.0, static_cast<double>(i) /
                                                             std::max<std::size_t>(1, holdSamples))
                : hz;
        // Adding up the phase step by step keeps the wave continuous while the pitch glides.
        // Dropping whole cycles does not disturb the partials only because their multiples are
        // whole numbers; a multiple of 1.5 would jump at every wrap.
        phase += f / kRate;
        phase -= std::floor(phase);
        double shape = 1.0;
        if (i < attackSamples) {
            shape = static_cast<double>(i) / attackSamples;
        } else {
            // Decay starts once the attack is over, so the note reaches its full level first.
            env *= noteFall;
        }
        if (i > holdSamples)
            shape *= std::max(0.0, 1.0 - static_cast<double>(i - holdSamples) / (release * kRate));
        double v = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            double ph = phase * partials[p].multiple;
            ph -= std::floor(ph);
            v +=
                partials[p].amplitude * level[p] * table[static_cast<std::size_t>(ph * kTableSize)];
            level[p] *= fall[p];
        }
        Add(first + i, static_cast<float>(gain * env * shape * v));
    }
}

void Track::Noise(double start, double length, float gain, float brightness, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    // A xorshift state of zero would stay zero for ever, so seed 0 becomes 1.
    std::uint32_t state = seed ? seed : 1u;
    float low = 0.0f, prev = 0.0f;
    const float smooth = 0.05f + 0.9f * (1.0f - std::clamp(brightness, 0.0f, 1.0f));
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 16 bits map to the range from -1 to just below 1.
        const float white = static_cast<float>(state & 0xFFFF) / 32768.0f - 1.0f;
        low = low * smooth + white * (1.0f - smooth);
        // Bright noise keeps the difference (highs), dark noise the low-passed part.
        const float v = brightness > 0.5f ? white - prev * 0.7f : low * 2.0f;
        prev = white;
        const double t = static_cast<double>(i) / kRate;
        // Rises over 2 ms, then falls to e^-6, about 0.25 %, by the end of a burst of 0.01 s or
        // more, so no release is needed.
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 6.0 / std::max(0.01, length));
        Add(first + i, gain * static_cast<float>(env) * v);
    }
}

// A tail longer than the track is cut at the track's length. Clearing it keeps a second call from
// adding it again.
void Track::FoldTail() {
    for (std::size_t i = 0; i < tail_.size() && i < data_.size(); ++i) data_[i] += tail_[i];
    tail_.clear();
}

void Track::Normalize(float peak) {
    float loudest = 0.0f;
    for (float v : data_) loudest = std::max(loudest, std::fabs(v));
    // Silence has no level to scale and would divide by zero.
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (float& v : data_) v *= k;
}

// Has to be the last call on a track: the samples are moved out, and a tail not folded before is
// left behind.
engine::Samples Track::Take() {
    engine::Samples s;
    s.rate = kRate;
    s.data = std::move(data_);
    return s;
}

}  // namespace desktop::sound
