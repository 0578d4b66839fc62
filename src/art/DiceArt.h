#pragma once
// The dice: faces 1 to 6 per colour, and the frames of the rolling die.

#include "art/SpriteRegistry.h"

namespace art {

class DiceArt {
public:
    static constexpr int kRollFrames = 8;
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
