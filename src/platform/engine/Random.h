#pragma once
// The device's random generator: one per World, seedable for tests.
//  - Range(int a, int b): uniform from the smaller bound (included) up to the
//    larger (excluded); the bounds may come in either order; equal bounds
//    give that value.
//  - Range(float a, float b): uniform with both ends included.
// The draws are our own, so a seed gives the same sequence on every platform.

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();  // 64 random bits
    int Range(int a, int b);
    float Range(float a, float b);
    float Value();  // [0, 1]

private:
    std::uint64_t state_[4];
};

// Facade on the current World's generator.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int a, int b);
    static float Range(float a, float b);
    static float value();
};

}  // namespace engine
