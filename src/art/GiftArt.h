#pragma once
// The daily reward's gift box in colour: closed (a red box with a gold ribbon
// and bow), and open (the lid with its bow lifted and tilted off the box as
// one piece, light and gold sparkles rising out).

#include "art/SpriteRegistry.h"

namespace art {

class GiftArt {
public:
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
