#pragma once
// The rules' random source over the device's generator, so that a seeded
// match throws the same values as the board's own draw always did.

#include "engine/Random.h"
#include "match/rules/RandomSource.h"

class EngineRandomSource : public rules::RandomSource {
public:
    int Range(int a, int b) override { return engine::Random::Range(a, b); }
};
