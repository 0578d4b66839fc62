#pragma once
// Flags: a card per country code (two or three capital letters), in two
// colours picked from the code, with the code written on it. Not real
// flags, but each country's card is always the same.

#include "art/SpriteRegistry.h"

namespace art {

class FlagArt {
public:
    static bool IsCode(const std::string& code);
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
