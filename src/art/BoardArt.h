#pragma once
// The board: the whole 15 x 15 board, its single squares and home bases.

#include "art/SpriteRegistry.h"

namespace art {

class BoardArt {
public:
    static constexpr int kCell = 64;  // pixels per square of the board picture
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
