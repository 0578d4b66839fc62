/*
 * Mixes notes and noise into a float buffer that runs two seconds past the nominal length, then
 * converts it to 16-bit samples. Add and Noise only sum, so their order does not matter and the
 * mix may exceed 1 until Samples scales it. WrapTail belongs after the last of them, since it cuts
 * the extra room away.
 */
#include "art/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace art {
namespace {
constexpr float kTwoPi = 2 * engine::math::Pi;
constexpr float kTail = 2.0f;  // seconds of room for notes that ring past the end

float Oscillator(Wave wave, float phase) {
    const float t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * t);
        case Wave::Triangle: return 4 * std::fabs(t - 0.5f) - 1;
        case Wave::Square: return (t < 0.5f ? 1.f : -1.f) * 0.6f;
        // The upper partials are not whole multiples of the pitch, so they use the running
        // `phase`; with the wrapped `t` they would jump at the end of each cycle.
        case Wave::Bell:
            return 0.6f * std::sin(kTwoPi * t) + 0.25f * std::sin(kTwoPi * 2.76f * phase) +
                   0.15f * std::sin(kTwoPi * 5.4f * phase);
    }
    return 0;
}
}  // namespace

Synth::Synth(float seconds)
    : buffer_(static_cast<std::size_t>((seconds + kTail) * kRate), 0.f),
      length_(static_cast<std::size_t>(seconds * kRate)) {}

float Synth::Midi(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

void Synth::Add(const Note& n) {
    const auto first = static_cast<std::size_t>(n.start * kRate);
    const auto count = static_cast<std::size_t>(n.length * kRate);
    const float endFreq = n.endFreq > 0 ? n.endFreq : n.freq;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float progress = t / n.length;
        // A gliding pitch, exponential so that it sounds even.
        const float freq = n.freq * std::pow(endFreq / n.freq, progress);
        // Phase is summed in cycles, sample by sample, which keeps the wave continuous while the
        // pitch glides.
        phase += freq / kRate;
        const float attack = n.attack > 0 ? std::min(1.f, t / n.attack) : 1.f;
        // Fades the last 10 ms to zero, so that the note does not end in a click.
        const float release = std::min(1.f, (n.length - t) / 0.01f);
        const float env = attack * std::exp(-n.decay * std::max(0.f, t - n.attack)) * release;
        buffer_[first + i] += n.volume * env * Oscillator(n.wave, static_cast<float>(phase));
    }
}

void Synth::Noise(float start, float length, float volume, float brightness, float decay, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    float low = 0;
    for (std::size_t i = 0; i < count && first + i < buffer_.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        // At brightness 1 this follows the white noise exactly; smaller values lag behind it and
        // sound duller.
        low += brightness * (white - low);
        const float t = static_cast<float>(i) / kRate;
        const float release = std::min(1.f, (length - t) / 0.005f);
        buffer_[first + i] += volume * low * std::exp(-decay * t) * release;
    }
}

void Synth::WrapTail() {
    // The remainder lets a tail longer than the clip go round more than once.
    for (std::size_t i = length_; i < buffer_.size(); ++i) buffer_[i % length_] += buffer_[i];
    buffer_.resize(length_);
}

std::vector<std::int16_t> Synth::Samples(float peak) const {
    // Trim the silent part of the tail.
    std::size_t end = buffer_.size();
    while (end > length_ && std::fabs(buffer_[end - 1]) < 1e-4f) --end;
    float loudest = 1e-6f;
    for (std::size_t i = 0; i < end; ++i) loudest = std::max(loudest, std::fabs(buffer_[i]));
    // Only turns down: a mix reaching 1.8 with peak 0.9 is halved, a quieter one stays as it is.
    // The tanh below then brings 0.9 to about 0.72 of full scale.
    const float gain = loudest > peak ? peak / loudest : 1.f;
    std::vector<std::int16_t> out(end);
    for (std::size_t i = 0; i < end; ++i)
        out[i] = static_cast<std::int16_t>(std::tanh(buffer_[i] * gain) * 32767.f);
    return out;
}

}  // namespace art
