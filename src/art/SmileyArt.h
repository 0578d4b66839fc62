#pragma once
// The smileys a player throws at another seat: round yellow faces, each
// with its own mood.

#include "art/SpriteRegistry.h"

namespace art {

class SmileyArt {
public:
    static constexpr int kCount = 8;
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
