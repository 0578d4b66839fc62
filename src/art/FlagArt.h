#pragma once
// Flags: a card per country code (two or three capital letters), in two
// colours picked from the code, with the code written on it. Not real
// flags, but each country's card is always the same.

#include <string>
#include <vector>

#include "art/SpriteRegistry.h"

namespace art {

class FlagArt {
public:
    // The flag shown while no country is chosen.
    static constexpr const char* kNoCountry = "Flag_None";
    static bool IsCode(const std::string& code);
    // The countries the game has flags for, in the order of the flag list.
    static const std::vector<std::string>& Codes();
    static void Register(SpriteRegistry& registry);
};

}  // namespace art
