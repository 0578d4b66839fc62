#pragma once
// A small synthesiser for the sound clips: notes and noise bursts mixed into
// one mono buffer, then turned into 16-bit samples.

#include <cstdint>
#include <vector>

namespace art {

enum class Wave { Sine, Triangle, Square, Bell };

struct Note {
    float start = 0;      // seconds
    float length = 0.1f;  // seconds, release included
    float freq = 440;     // Hz at the start
    float endFreq = 0;    // Hz at the end; 0 keeps `freq`
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    float attack = 0.005f;  // seconds
    float decay = 8;        // exponential decay rate per second after the attack
};

class Synth {
public:
    static constexpr int kRate = 44100;

    explicit Synth(float seconds);

    void Add(const Note& note);
    // White noise through a one-pole low-pass (`brightness` 0..1).
    void Noise(float start, float length, float volume, float brightness, float decay, std::uint32_t seed);
    // For loops: the tail past the end wraps round to the start.
    void WrapTail();

    // Normalised to `peak` when louder, clipped softly.
    std::vector<std::int16_t> Samples(float peak = 0.9f) const;

    static float Midi(int note);  // 69 is A4 (440 Hz)

private:
    std::vector<float> buffer_;
    std::size_t length_;
};

}  // namespace art
