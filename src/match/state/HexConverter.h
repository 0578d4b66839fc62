#pragma once
// Hexadecimal colour texts and the display colours of the player colour names.

#include <string>

#include "engine/Math.h"

class HexConverter {
public:
    // Six upper-case hex digits, red, green, blue; alpha left out.
    static std::string ColorToHex(engine::Color color);
    // Reads red, green and blue from the first six characters; always opaque.
    // Text that is too short or not hexadecimal gives white, logged.
    static engine::Color HexToColor(const std::string& hex);
    // "BLUE", "RED", "GREEN", "YELLOW", "WHITE" (exact); anything else white.
    static engine::Color ColorStringToColor(const std::string& _color);
};
