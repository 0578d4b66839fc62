#pragma once
// The built-in avatars: friendly round faces on coloured grounds, each with
// its own skin tone, hair and colours.

#include "art/SpriteRegistry.h"

namespace art {

class AvatarArt {
public:
    static constexpr int kCount = 12;
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
