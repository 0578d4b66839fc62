#pragma once
// The trophies by finishing place (gold, silver, bronze cups; a ribbon for
// the last place) and the winner's crown.

#include "art/SpriteRegistry.h"

namespace art {

class TrophyArt {
public:
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
