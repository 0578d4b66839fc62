#pragma once
// The colours of the art: the four seat colours (the game's own colour
// values) and the friendly neutrals around them.

#include <array>
#include <string>

#include "art/Painter.h"

namespace art {

struct SeatColor {
    const char* name;  // as in sprite names: "Red"
    Color base;
    // The same hue, deeper: rims and shading. Black mixed into yellow would
    // read as olive green; green goes deeper than red, so that the two keep
    // apart in brightness too.
    Color deep;
};

class Palette {
public:
    static const std::array<SeatColor, 4>& Seats() {
        static const std::array<SeatColor, 4> seats{{
            {"Red", Hex(0xED1C24), Hex(0xD8202A)},
            {"Green", Hex(0x01A14A), Hex(0x003016)},
            {"Yellow", Hex(0xFFDE17), Hex(0xE89B00)},
            {"Blue", Hex(0x27AFFF), Hex(0x0A6FC4)},
        }};
        return seats;
    }
    static Color Ink() { return Hex(0x2E3440); }        // dark text and pips
    static Color Paper() { return Hex(0xFFFDF7); }      // board and panels
    static Color Line() { return Hex(0xC9CED6); }       // grid lines
    static Color Shadow() { return {0.05f, 0.07f, 0.12f, 0.35f}; }
    static Color Gold() { return Hex(0xFFC83D); }
    static Color Silver() { return Hex(0xC8D0DA); }
    static Color Bronze() { return Hex(0xD98B4B); }
};

}  // namespace art
