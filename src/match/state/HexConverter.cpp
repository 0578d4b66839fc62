/*
 * Turns colours into hex text and back, and maps player colour names to colours by way of the same
 * hex reader.
 */
#include "match/state/HexConverter.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace {
// Clamping first keeps the result within 0 to 255, two hex digits, so ColorToHex's seven-byte
// buffer fits. A channel of 0.5 gives 127.5, rounded to 128, or 80 in hex.
int Byte(float channel) { return static_cast<int>(std::lround(engine::math::Clamp01(channel) * 255.f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string HexConverter::ColorToHex(engine::Color color) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return text;
}

engine::Color HexConverter::HexToColor(const std::string& hex) {
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        // The size test covers both digits of the pair: "ED1C2" fails at the third pair, since 5
        // is not above 5.
        const int hi = hex.size() > size_t(2 * i + 1) ? HexDigit(hex[2 * i]) : -1;
        const int lo = hi >= 0 ? HexDigit(hex[2 * i + 1]) : -1;
        if (lo < 0) {
            engine::LogWarning("HexToColor: not a colour text: \"" + hex + "\"");
            return engine::Color::White();
        }
        bytes[i] = hi * 16 + lo;
    }
    return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2]);
}

engine::Color HexConverter::ColorStringToColor(const std::string& _color) {
    // HexToColor leaves the last two digits unread.
    const char* text = "FFFFFFFF";
    if (_color == "BLUE") text = "27AFFFFF";
    else if (_color == "RED") text = "ED1C24FF";
    else if (_color == "GREEN") text = "01A14AFF";
    else if (_color == "YELLOW") text = "FFDE17FF";
    return HexToColor(text);
}
