/*
 * Describes each clip by a path, a length and a function that synthesises its samples when called.
 * Such a function opens a Track as long as the clip, adds notes and noise, normalises the sum and
 * takes the samples out. The two music loops also fold their tail first, so that sound ringing
 * past the end comes back at the start. GameClips only builds the list; each length in it has to
 * equal the Track length in the function beside it.
 */
#include "platform/desktop/sound/game_clips.hpp"

#include <array>
#include <cmath>

#include "platform/desktop/sound/synth.hpp"

namespace desktop::sound {

namespace {

// C major scale degrees in semitones, for the rising merge ladder.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

// Degrees count up from 0 and move up an octave every seven: base 72 with degree 8 gives 72 + 12 +
// 2 = 86. A negative degree would index before the table.
double ScaleNote(int base, int degree) { return base + 12 * (degree / 7) + kMajor[degree % 7]; }

engine::Samples Click() {
    Track t(0.06);
    t.Note(0, 0.02, 1760, 0.6f, Timbre::Sine, 1320);
    t.Noise(0, 0.01, 0.15f, 0.9f, 7);
    t.Normalize(0.6f);
    return t.Take();
}

engine::Samples Combo(int step) {
    // A bright pop whose pitch climbs the scale with the combo.
    Track t(0.35);
    const double hz = NoteHz(ScaleNote(72, step));
    // Slides up an octave and ends on hz, the pitch the first bell holds.
    t.Note(0, 0.05, hz * 0.5, 0.35f, Timbre::Sine, hz);
    t.Note(0.03, 0.25, hz, 0.6f, Timbre::Bell);
    t.Note(0.06, 0.2, hz * 1.5, 0.25f, Timbre::Bell);
    t.Normalize(0.75f);
    return t.Take();
}

engine::Samples Snip() {
    // Two quick scissor snips.
    Track t(0.3);
    for (double s : {0.0, 0.13}) {
        // The seeds come out as 11 and 24, so the two bursts differ in their noise.
        t.Noise(s, 0.06, 0.8f, 1.0f, static_cast<std::uint32_t>(11 + s * 100));
        t.Note(s, 0.03, 2600, 0.2f, Timbre::Sine, 1800);
    }
    t.Normalize(0.7f);
    return t.Take();
}

engine::Samples Refresh() {
    // A rising whoosh with a sparkling arpeggio: the board reshuffles.
    Track t(0.7);
    t.Noise(0, 0.5, 0.5f, 0.3f, 23);
    int k = 0;
    for (int n : {67, 72, 76, 79, 84}) t.Note(0.06 * k++, 0.2, NoteHz(n), 0.35f, Timbre::Pluck);
    t.Normalize(0.7f);
    return t.Take();
}

engine::Samples Over() {
    Track t(0.2);
    t.Note(0, 0.1, NoteHz(76), 0.6f, Timbre::Pluck, NoteHz(79));
    t.Normalize(0.6f);
    return t.Take();
}

engine::Samples Miss() {
    // A dull thud: the tap merged nothing.
    Track t(0.25);
    t.Note(0, 0.16, 190, 0.9f, Timbre::Bass, 110);
    t.Noise(0, 0.05, 0.2f, 0.2f, 5);
    t.Normalize(0.7f);
    return t.Take();
}

engine::Samples Slide() {
    Track t(0.18);
    t.Noise(0, 0.14, 0.6f, 0.4f, 31);
    t.Note(0, 0.08, 330, 0.25f, Timbre::Sine, 440);
    t.Normalize(0.55f);
    return t.Take();
}

// Each note is a bell doubled by a pluck an octave below. The last one starts at step * (size - 1)
// and rings for 0.53 s, which the extra 0.9 s leaves room for: three notes at step 0.09 start the
// last at 0.18 s in a track of 1.17 s.
engine::Samples Praise(std::initializer_list<int> notes, double step) {
    Track t(step * static_cast<double>(notes.size()) + 0.9);
    int k = 0;
    for (int n : notes) {
        t.Note(step * k, 0.5, NoteHz(n), 0.5f, Timbre::Bell);
        t.Note(step * k, 0.3, NoteHz(n - 12), 0.2f, Timbre::Pluck);
        ++k;
    }
    t.Normalize(0.8f);
    return t.Take();
}

engine::Samples Clear() {
    // A blast and a shower of glitter.
    Track t(1.2);
    t.Noise(0, 0.5, 0.9f, 0.2f, 41);
    t.Note(0, 0.3, 120, 0.6f, Timbre::Bass, 50);
    int k = 0;
    for (int n : {84, 88, 91, 96, 91, 96, 100})
        t.Note(0.08 + 0.07 * k++, 0.25, NoteHz(n), 0.25f, Timbre::Bell);
    t.Normalize(0.8f);
    return t.Take();
}

engine::Samples CrazyTime() {
    // A short fanfare: drums and a climbing lead.
    Track t(1.5);
    for (int k = 0; k < 4; ++k) t.Noise(0.12 * k, 0.1, 0.5f, 0.2f, 50u + k);
    int k = 0;
    for (int n : {69, 72, 76, 81}) t.Note(0.12 * k++, 0.1, NoteHz(n), 0.45f, Timbre::Square);
    // The held chord enters at 0.5 s, just after the last lead note (0.36 + 0.1 s and 0.03 s of
    // release) has ended.
    t.Note(0.5, 0.7, NoteHz(81), 0.5f, Timbre::Square);
    t.Note(0.5, 0.7, NoteHz(88), 0.3f, Timbre::Bell);
    t.Note(0.5, 0.7, NoteHz(57), 0.4f, Timbre::Bass);
    t.Normalize(0.8f);
    return t.Take();
}

engine::Samples Tick() {
    Track t(0.15);
    t.Note(0, 0.06, 1046.5, 0.6f, Timbre::Sine);
    t.Normalize(0.6f);
    return t.Take();
}

engine::Samples Land() {
    Track t(0.15);
    t.Note(0, 0.05, 420, 0.7f, Timbre::Pluck, 300);
    t.Noise(0, 0.03, 0.2f, 0.3f, 61);
    t.Normalize(0.6f);
    return t.Take();
}

engine::Samples Turn() {
    Track t(0.15);
    t.Note(0, 0.07, 700, 0.6f, Timbre::Sine, 1100);
    t.Normalize(0.55f);
    return t.Take();
}

engine::Samples Select() {
    Track t(0.12);
    t.Note(0, 0.05, NoteHz(84), 0.6f, Timbre::Pluck);
    t.Normalize(0.5f);
    return t.Take();
}

// A chord: root and the notes above it (semitones).
struct Chord {
    int root;
    // MIDI note numbers like root, not offsets from it: they reach NoteHz without root being
    // added.
    std::array<int, 3> notes;
};

// Calm loop: C – Am – F – G, 12 bars at 120 beats a minute = 24 s.
constexpr double kCalmBeat = 0.5;
// A multiple of the four chords, so the loop ends on the last chord and starts again on the first.
constexpr int kCalmBars = 12;
constexpr double kCalmSeconds = kCalmBars * 4 * kCalmBeat;

engine::Samples CalmMusic() {
    Track t(kCalmSeconds);
    const std::array<Chord, 4> chords{
        {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}}};
    // Arpeggio patterns over the chord tones; the third cycle varies the tune.
    const std::array<int, 8> patternA{0, 1, 2, 1, 0, 2, 1, 2};
    const std::array<int, 8> patternB{2, 1, 0, 1, 2, 0, 2, 1};
    for (int bar = 0; bar < kCalmBars; ++bar) {
        const Chord& c = chords[bar % 4];
        const double start = bar * 4 * kCalmBeat;
        // Held for 1.9 s plus 0.3 s of release, so a chord fades under the swell of the next. In
        // the last bar that runs 0.2 s past the end, which FoldTail picks up.
        for (int n : c.notes) t.Note(start, 4 * kCalmBeat - 0.1, NoteHz(n), 0.07f, Timbre::Pad);
        t.Note(start, 1.5 * kCalmBeat, NoteHz(c.root), 0.3f, Timbre::Bass);
        t.Note(start + 2 * kCalmBeat, 1.5 * kCalmBeat, NoteHz(c.root + 7), 0.22f, Timbre::Bass);
        // Bars 4 to 7 take patternB, bars 0 to 3 and 8 to 11 patternA.
        const auto& pattern = (bar / 4) % 2 == 1 ? patternB : patternA;
        for (int k = 0; k < 8; ++k) {
            const int note = c.notes[pattern[k]] + 12;
            t.Note(start + k * kCalmBeat * 0.5, kCalmBeat * 0.45, NoteHz(note), 0.13f,
                   Timbre::Pluck);
        }
        // A soft shaker on the off-beats.
        for (int k = 0; k < 4; ++k)
            t.Noise(start + (k + 0.5) * kCalmBeat, 0.05, 0.04f, 0.9f, 100u + bar * 4 + k);
        // A bell melody note at the start of every other bar.
        if (bar % 2 == 0) t.Note(start, 1.5, NoteHz(c.notes[2] + 12), 0.1f, Timbre::Bell);
    }
    // Must come before Normalize, which measures and scales the main buffer only; folding
    // afterwards could lift the start above the peak.
    t.FoldTail();
    t.Normalize(0.6f);
    return t.Take();
}

// Crazy Time: Am – F – C – G, 16 bars at 150 beats a minute = 25.6 s.
constexpr double kCrazyBeat = 0.4;
constexpr int kCrazyBars = 16;
constexpr double kCrazySeconds = kCrazyBars * 4 * kCrazyBeat;

engine::Samples CrazyMusic() {
    Track t(kCrazySeconds);
    const std::array<Chord, 4> chords{
        {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {60, 64, 67}}, {43, {59, 62, 67}}}};
    for (int bar = 0; bar < kCrazyBars; ++bar) {
        const Chord& c = chords[bar % 4];
        const double start = bar * 4 * kCrazyBeat;
        for (int k = 0; k < 4; ++k) {
            const double beat = start + k * kCrazyBeat;
            t.Noise(beat, 0.12, 0.35f, 0.1f, 500u + bar * 8 + k);  // kick
            // A quick fall from 110 to 45 Hz gives the noise hit its low thump.
            t.Note(beat, 0.08, 110, 0.35f, Timbre::Bass, 45);
            t.Noise(beat + kCrazyBeat * 0.5, 0.04, 0.08f, 0.95f, 900u + bar * 8 + k);  // hat
            t.Note(beat, kCrazyBeat * 0.45, NoteHz(c.root), 0.25f, Timbre::Bass);
            t.Note(beat + kCrazyBeat * 0.5, kCrazyBeat * 0.45, NoteHz(c.root + 12), 0.2f,
                   Timbre::Bass);
        }
        for (int k = 0; k < 16; ++k) {
            // Adding bar shifts the chord tone a bar starts on, and the last two of every eight
            // notes go up another octave. In bar 1 at k = 6, (6 + 1) % 3 picks 60, and 60 + 12 +
            // 12 gives 84.
            const int note = c.notes[(k + bar) % 3] + 12 + (k % 8 >= 6 ? 12 : 0);
            t.Note(start + k * kCrazyBeat * 0.25, kCrazyBeat * 0.2, NoteHz(note), 0.08f,
                   Timbre::Square);
        }
        for (int n : c.notes) t.Note(start, 4 * kCrazyBeat - 0.1, NoteHz(n), 0.05f, Timbre::Pad);
    }
    t.FoldTail();
    t.Normalize(0.65f);
    return t.Take();
}

}  // namespace

std::vector<ClipRecipe> GameClips() {
    std::vector<ClipRecipe> clips{
        {"Audio/bgm", kCalmSeconds, CalmMusic},
        {"Audio/crazybgm", kCrazySeconds, CrazyMusic},
        {"Audio/click", 0.06, Click},
        {"Audio/putoff", 0.3, Snip},
        {"Audio/Refreash", 0.7, Refresh},
        {"Audio/over", 0.2, Over},
        {"Audio/mode1click", 0.25, Miss},
        {"Audio/mode3Move", 0.18, Slide},
        {"Audio/good", 3 * 0.09 + 0.9,
         [] {
             return Praise({72, 76, 79}, 0.09);
         }},
        {"Audio/nice", 4 * 0.08 + 0.9,
         [] {
             return Praise({72, 76, 79, 84}, 0.08);
         }},
        {"Audio/excellent", 6 * 0.07 + 0.9,
         [] {
             return Praise({72, 76, 79, 84, 88, 91}, 0.07);
         }},
        {"Audio/Clear", 1.2, Clear},
        {"Audio/crazytime", 1.5, CrazyTime},
        {"Audio/timeCnt", 0.15, Tick},
        {"Audio/land", 0.15, Land},
        {"Audio/turn", 0.15, Turn},
        {"Audio/select", 0.12, Select},
    };
    for (int k = 1; k <= kComboClips; ++k) {
        // k is captured by value because the function runs after the loop has ended. Names count
        // from 1 and scale steps from 0, so combo12 plays step 11, note 72 + 12 + 7 = 91.
        clips.push_back({"Audio/combo" + std::to_string(k), 0.35, [k] { return Combo(k - 1); }});
    }
    return clips;
}

}  // namespace desktop::sound
