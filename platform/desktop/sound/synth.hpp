#pragma once
// Building blocks for the game's synthesised sounds: notes of a few simple
// timbres added into a mono buffer at 44.1 kHz.
#include <cstdint>
#include <vector>

#include "platform/engine/resources.hpp"

namespace desktop::sound {

inline constexpr int kRate = 44100;

enum class Timbre {
    Sine,
    Bell,    // sine with a decaying octave and fifth: chimes, praise
    Pluck,   // bright start, quick decay: arpeggios
    Pad,     // soft triangle with a slow swell: chords
    Square,  // soft-edged square: lively leads
    Bass,    // sine with a little second harmonic
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

class Track {
  public:
    explicit Track(double seconds);
    // Adds a note; pitchEndHz != 0 glides from hz to it over the note.
    void Note(double start, double length, double hz, float gain, Timbre timbre,
              double pitchEndHz = 0);
    // Adds noise (a hiss, a hit or a swish); brightness 0 dark .. 1 bright.
    void Noise(double start, double length, float gain, float brightness, std::uint32_t seed);
    // Folds whatever rings past the end back onto the start, for seamless loops.
    void FoldTail();
    // Scales so that the loudest sample sits at peak.
    void Normalize(float peak = 0.8f);
    engine::Samples Take();
    double seconds() const { return seconds_; }

  private:
    void Add(std::size_t index, float value);
    double seconds_;
    std::vector<float> data_;
    std::vector<float> tail_;  // sound that rings on after the end
};

}  // namespace desktop::sound
