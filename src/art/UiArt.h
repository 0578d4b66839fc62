#pragma once
// What the screens are made of: buttons, panels, switches, highlighters, the
// menu background and plain shapes.

#include "art/SpriteRegistry.h"

namespace art {

class UiArt {
public:
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
