/*
 * Composes each clip in its own function, which mixes notes and noise bursts into a local Synth
 * and renders them to 16-bit samples at a chosen peak. All() hands out the table from name to
 * function, so nothing is synthesised until a caller runs an entry. Running one again gives the
 * same samples, because even the noise comes from fixed seeds. The functions share no state. The
 * two music loops call WrapTail after their last note and before Samples, so that the end joins
 * the start.
 */
#include "art/SoundArt.h"

#include <initializer_list>

#include "art/Synth.h"

namespace art {
namespace {
using W = Wave;
float M(int note) { return Synth::Midi(note); }

// Notes of a major scale from C5 (72) by degree, for the jingles.
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, E6 = 88, G6 = 91;

// The jingles' broken chords: `notes` one after another, `gap` seconds
// apart, each shaped like `shape` (whose start is the first note's).
void Arpeggio(Synth& s, std::initializer_list<int> notes, float gap, Note shape) {
    // `shape` is a private copy that the loop overwrites, so the first start has to be saved
    // before it.
    const float start = shape.start;
    int i = 0;
    for (int n : notes) {
        // With a gap of 0.13, as in Win, the notes start at 0, 0.13, 0.26 and 0.39 s. Each keeps
        // the full length of `shape`, so neighbours overlap.
        shape.start = start + gap * i++;
        shape.freq = M(n);
        s.Add(shape);
    }
}

std::vector<std::int16_t> Click() {
    Synth s(0.08f);
    s.Noise(0, 0.012f, 0.5f, 0.6f, 300, 7);
    s.Add({0, 0.06f, 1800, 1200, W::Sine, 0.5f, 0.001f, 70});
    return s.Samples(0.6f);
}

std::vector<std::int16_t> Dice() {
    // Knocks of a die rolling over a board, closer and softer towards the end.
    Synth s(0.6f);
    const float times[] = {0, 0.07f, 0.13f, 0.2f, 0.26f, 0.31f, 0.37f, 0.45f};
    for (int i = 0; i < 8; ++i) {
        // Falls from 0.7 for the first knock to 0.28 for the eighth.
        const float v = 0.7f - i * 0.06f;
        // A seed of its own gives each knock a different grain.
        s.Noise(times[i], 0.03f, v, 0.45f, 120, 11 + i);
        // The remainder scatters the pitch without a random source: 420, 557, 434, 571 Hz and so
        // on, below 680 in any case.
        s.Add({times[i], 0.05f, 420.f + (i * 137) % 260, 0, W::Triangle, v * 0.6f, 0.001f, 80});
    }
    return s.Samples();
}

std::vector<std::int16_t> Jump() {
    Synth s(0.12f);
    s.Add({0, 0.11f, 380, 820, W::Sine, 0.6f, 0.003f, 18});
    // Starts an octave above the first note at a quarter of its volume, and being shorter it
    // reaches its top sooner.
    s.Add({0, 0.08f, 760, 1640, W::Sine, 0.15f, 0.003f, 30});
    return s.Samples(0.6f);
}

std::vector<std::int16_t> Kill() {
    Synth s(0.6f);
    s.Add({0, 0.5f, 620, 110, W::Square, 0.45f, 0.005f, 4});
    s.Add({0, 0.5f, 310, 60, W::Triangle, 0.4f, 0.005f, 4});
    s.Noise(0, 0.25f, 0.35f, 0.3f, 12, 3);
    return s.Samples();
}

std::vector<std::int16_t> Safe() {
    Synth s(0.5f);
    s.Add({0, 0.45f, M(E6), 0, W::Bell, 0.5f, 0.002f, 7});
    // Seven semitones higher, a fifth, entering while the first bell still rings.
    s.Add({0.09f, 0.4f, M(E6 + 7), 0, W::Bell, 0.4f, 0.002f, 7});
    return s.Samples(0.7f);
}

std::vector<std::int16_t> Active() {
    Synth s(0.35f);
    Arpeggio(s, {C5, E5, G5}, 0.06f, {0, 0.2f, 0, 0, W::Triangle, 0.5f, 0.003f, 12});
    return s.Samples(0.7f);
}

std::vector<std::int16_t> Win() {
    Synth s(2.2f);
    Arpeggio(s, {C5, E5, G5, C6}, 0.13f, {0, 0.3f, 0, 0, W::Triangle, 0.5f, 0.004f, 5});
    for (int n : {C5, E5, G5, C6, E6}) {
        s.Add({0.55f, 1.6f, M(n), 0, W::Triangle, 0.22f, 0.02f, 1.6f});
        // Detuned by 0.3 percent against the triangle: at C5 (523 Hz) the two lie about 1.6 Hz
        // apart, so the held chord beats slowly instead of standing still.
        s.Add({0.55f, 1.6f, M(n) * 1.003f, 0, W::Sine, 0.12f, 0.02f, 1.6f});
    }
    // `k % 3` gives the notes 91, 96 and 101, twice over, while the chord is held.
    for (int k = 0; k < 6; ++k) s.Add({0.6f + k * 0.12f, 0.3f, M(G6 + (k % 3) * 5), 0, W::Bell, 0.15f, 0.002f, 9});
    return s.Samples();
}

std::vector<std::int16_t> Success() {
    Synth s(0.7f);
    Arpeggio(s, {G5, C6, E6, G6}, 0.07f, {0, 0.45f, 0, 0, W::Bell, 0.4f, 0.002f, 6});
    return s.Samples(0.7f);
}

std::vector<std::int16_t> GameOver() {
    Synth s(1.6f);
    int i = 0;
    // Braced initialisers are evaluated left to right, so `i++` has taken effect when `i == 4` is
    // tested. The fourth note starts at 0.9 s with `i` already 4 and gets the longer length and
    // slower decay. It ends at 1.8 s, past the 1.6 s asked for, in the tail room that Synth keeps.
    for (int n : {G5 - 12, F5 - 12, D5 - 12, C5 - 12})
        s.Add({0.3f * i++, i == 4 ? 0.9f : 0.32f, M(n), 0, W::Triangle, 0.5f, 0.01f, i == 4 ? 2.5f : 4});
    s.Add({0.9f, 0.7f, M(C5 - 24), 0, W::Sine, 0.35f, 0.02f, 2.5f});
    return s.Samples();
}

std::vector<std::int16_t> FastMove() {
    Synth s(0.4f);
    s.Noise(0, 0.38f, 0.5f, 0.25f, 5, 5);
    s.Add({0, 0.35f, 300, 1400, W::Sine, 0.35f, 0.1f, 5});
    return s.Samples(0.6f);
}

std::vector<std::int16_t> ChatReceived() {
    Synth s(0.3f);
    s.Add({0, 0.12f, M(A5), M(A5 + 5), W::Sine, 0.5f, 0.003f, 14});
    s.Add({0.1f, 0.18f, M(E6), 0, W::Sine, 0.45f, 0.003f, 14});
    return s.Samples(0.6f);
}

std::vector<std::int16_t> ChatNotification() {
    Synth s(0.8f);
    Arpeggio(s, {E6, C6, G6}, 0.14f, {0, 0.5f, 0, 0, W::Bell, 0.4f, 0.002f, 5});
    return s.Samples(0.7f);
}

std::vector<std::int16_t> Coins() {
    Synth s(0.8f);
    const float times[] = {0, 0.08f, 0.15f, 0.24f, 0.3f};
    for (int i = 0; i < 5; ++i) {
        s.Add({times[i], 0.3f, 2600.f + i * 190, 0, W::Bell, 0.3f, 0.001f, 12});
        s.Add({times[i], 0.2f, 3950.f + i * 140, 0, W::Sine, 0.12f, 0.001f, 18});
    }
    return s.Samples(0.6f);
}

std::vector<std::int16_t> Intro() {
    Synth s(1.3f);
    const struct {
        float t;
        int n;
    } tune[] = {{0, G5}, {0.12f, C6}, {0.24f, E6}, {0.36f, D5 + 12}, {0.48f, C6}, {0.6f, G6}};
    for (const auto& [t, n] : tune) s.Add({t, 0.3f, M(n), 0, W::Triangle, 0.4f, 0.004f, 6});
    // The chord enters with the tune's last note at 0.6 s and ends with the clip at 1.3 s.
    for (int n : {C5, E5, G5}) s.Add({0.6f, 0.7f, M(n), 0, W::Sine, 0.2f, 0.02f, 3});
    return s.Samples();
}

// A gentle loop for the menus: I - V - vi - IV in C, a soft pad, a walking
// bass and a plucked tune, 8 bars of 4 beats at 100 bpm.
std::vector<std::int16_t> BackgroundMusic() {
    const float beat = 0.6f;
    Synth s(32 * beat);
    const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
    const int tune[32] = {E5, G5, C6, G5, D5, G5, B5, G5, C5, E5, A5, E5, C5, F5, A5, F5,
                          E5, G5, C6, E6, D5 + 12, B5, G5, B5, C6, A5, E5, A5, C6, A5, F5, A5};
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar % 4];
        const float t0 = bar * 4 * beat;
        // The slow attack of 0.3 s lets each chord swell in rather than strike.
        for (int k = 0; k < 3; ++k) s.Add({t0, 4 * beat, M(chord[k]), 0, W::Triangle, 0.07f, 0.3f, 0.4f});
        // Even beats take the chord's root and odd beats its fifth, an octave down: 48, 55, 48, 55
        // in the first bar.
        for (int b = 0; b < 4; ++b)
            s.Add({t0 + b * beat, beat, M(chord[b % 2 ? 2 : 0] - 12), 0, W::Sine, 0.22f, 0.01f, 3});
        for (int b = 0; b < 4; ++b)
            s.Add({t0 + b * beat, beat * 0.9f, M(tune[(bar * 4 + b) % 32]), 0, W::Bell, 0.12f, 0.005f, 4});
    }
    // Fixes the clip at the length of its bars, 19.2 s; a sample more or less would shift the beat
    // at each repeat.
    s.WrapTail();
    return s.Samples(0.5f);
}

// The search loop: quick ticking arpeggios over a pulsing bass, 120 bpm.
std::vector<std::int16_t> SearchMusic() {
    const float beat = 0.5f;
    Synth s(16 * beat);
    const int roots[4] = {57, 53, 60, 55};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = bar * 4 * beat;
        const int r = roots[bar];
        // Eight bass notes a bar, one every 0.25 s; the fast decay separates them into pulses.
        for (int b = 0; b < 8; ++b) s.Add({t0 + b * beat / 2, beat / 2, M(r - 12), 0, W::Square, 0.12f, 0.005f, 9});
        const int arp[4] = {r + 12, r + 16, r + 19, r + 24};
        for (int k = 0; k < 16; ++k)
            s.Add({t0 + k * beat / 4, beat / 4, M(arp[k % 4] - (bar == 0 ? 3 * (k % 4 == 1) : 0)), 0, W::Triangle,
                   0.12f, 0.002f, 14});
        // The tick falls 0.25 s after each beat, halfway to the next.
        for (int b = 0; b < 4; ++b) s.Noise(t0 + b * beat + beat / 2, 0.04f, 0.12f, 0.8f, 90, 20 + b);
    }
    s.WrapTail();
    return s.Samples(0.5f);
}
}  // namespace

// Built once, on the first call, and not changed afterwards, so callers may keep the reference and
// read it without a lock. A new clip can be found by name only after it gets an entry here.
const std::map<std::string, SoundArt::Composition>& SoundArt::All() {
    static const std::map<std::string, Composition> all{
        {"Click", Click},
        {"Intro", Intro},
        {"Jump", Jump},
        {"Kill", Kill},
        {"Safe", Safe},
        {"Active", Active},
        {"Dice", Dice},
        {"Win", Win},
        {"Success", Success},
        {"GameOver", GameOver},
        {"FastMove", FastMove},
        {"ChatReceived", ChatReceived},
        {"ChatNotification", ChatNotification},
        {"Coins", Coins},
        {"BackgroundMusic", BackgroundMusic},
        {"SearchMusic", SearchMusic},
    };
    return all;
}

}  // namespace art
