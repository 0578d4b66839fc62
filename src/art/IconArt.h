#pragma once
// Icons: white glyphs on a clear ground (the image's colour tints them),
// except the coin, which is gold.

#include "art/SpriteRegistry.h"

namespace art {

class IconArt {
public:
    static constexpr int kSize = 96;
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
