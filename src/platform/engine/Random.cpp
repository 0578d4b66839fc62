/*
 * Produces a deterministic random sequence from a seed and shapes it into integers and floats.
 * Seed fills the four state words, Next advances them, and the ranges and Value draw from Next, so
 * each draw shifts the results that follow. The Random functions forward to the generator of the
 * current World.
 */
#include "engine/Random.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie in 1..63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances seed on each pass, so the four words differ and cannot all be zero, a
    // state xoshiro would never leave.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t RandomGenerator::Next() {
    std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int RandomGenerator::Range(int a, int b) {
    int lo = std::min(a, b), hi = std::max(a, b);
    if (lo == hi) return lo;
    // Widened before subtracting because the distance between two ints can exceed the int range.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps the draw uniform.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // With a span of 10 the limit is the largest multiple of 10 in reach, and the few draws from
    // there up are repeated; otherwise the lowest results would come slightly more often.
    do r = Next();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float RandomGenerator::Value() {
    // 24 bits over [0, 2^24 - 1] so that both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float a, float b) { return a + (b - a) * Value(); }

void Random::InitState(std::uint64_t seed) { World::Current().random().Seed(seed); }
int Random::Range(int a, int b) { return World::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return World::Current().random().Range(a, b); }
float Random::value() { return World::Current().random().Value(); }

}  // namespace engine
