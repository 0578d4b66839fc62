#pragma once
// The tokens per colour (plain and highlighted) and the pointer that marks a
// token that can move.

#include "art/SpriteRegistry.h"

namespace art {

class TokenArt {
public:
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
