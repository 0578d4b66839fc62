/*
 * Maps letter case through three kinds of table, tried in order: blocks with a fixed offset, runs
 * of alternating pairs, then single exceptions; a code point found in none comes back unchanged.
 * Decode and Append convert between such code points and their UTF-8 bytes.
 */
#include "ui/LetterCase.h"

#include <array>

namespace ui::letters {
namespace {

// Capitals [first, last], each `offset` below its small letter.
struct Shifted {
    char32_t first, last, offset;
};
// The gaps matter: 0xD7 is the multiplication sign, and leaving out 0x3A2 keeps the final sigma
// 0x3C2 from matching a block, so that kToUpper can send it to 0x3A3.
constexpr std::array<Shifted, 9> kShifted = {{
    {0x41, 0x5A, 0x20},    // A-Z
    {0xC0, 0xD6, 0x20},    // À-Ö
    {0xD8, 0xDE, 0x20},    // Ø-Þ
    {0x388, 0x38A, 37},    // Έ-Ί
    {0x38E, 0x38F, 63},    // Ύ-Ώ
    {0x391, 0x3A1, 0x20},  // Α-Ρ
    {0x3A3, 0x3AB, 0x20},  // Σ-Ϋ
    {0x400, 0x40F, 0x50},  // Ѐ-Џ
    {0x410, 0x42F, 0x20},  // А-Я
}};

// Capital and small letter alternating over [first, last], the capital first.
struct Paired {
    char32_t first, last;
};
constexpr std::array<Paired, 16> kPaired = {{
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E}, {0x1CD, 0x1DC},
    {0x1DE, 0x1EF}, {0x1F8, 0x21F}, {0x222, 0x233}, {0x246, 0x24F}, {0x460, 0x481}, {0x48A, 0x4BF},
    {0x4C1, 0x4CE}, {0x4D0, 0x52F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
}};

// The letters outside the blocks; some map one way only (İ to i, ı, ς and
// ſ to their capitals).
struct Mapping {
    char32_t from, to;
};
constexpr std::array<Mapping, 7> kToUpper = {{
    {0xFF, 0x178}, {0x3AC, 0x386}, {0x3CC, 0x38C}, {0x4CF, 0x4C0}, {0x131, 0x49}, {0x3C2, 0x3A3}, {0x17F, 0x53},
}};
constexpr std::array<Mapping, 5> kToLower = {{
    {0x178, 0xFF}, {0x386, 0x3AC}, {0x38C, 0x3CC}, {0x4C0, 0x4CF}, {0x130, 0x69},
}};

char32_t Mapped(const auto& table, char32_t c) {
    for (const Mapping& m : table)
        if (m.from == c) return m.to;
    return c;
}

}  // namespace

char32_t ToUpper(char32_t c) {
    for (const Shifted& b : kShifted)
        if (c >= b.first + b.offset && c <= b.last + b.offset) return c - b.offset;
    // Parity is counted from the start of the range because some ranges begin on an odd code
    // point: 0x13A lies 1 after 0x139 and so is the small letter of that pair.
    for (const Paired& p : kPaired)
        if (c > p.first && c <= p.last && (c - p.first) % 2 == 1) return c - 1;
    return Mapped(kToUpper, c);
}

char32_t ToLower(char32_t c) {
    for (const Shifted& b : kShifted)
        if (c >= b.first && c <= b.last) return c + b.offset;
    for (const Paired& p : kPaired)
        if (c >= p.first && c < p.last && (c - p.first) % 2 == 0) return c + 1;
    return Mapped(kToLower, c);
}

char32_t Decode(std::string_view character) {
    if (character.empty()) return kInvalid;
    const auto lead = static_cast<unsigned char>(character[0]);
    // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
    // character.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || character.size() != length) return kInvalid;
    if (length == 1) return lead;
    // The mask keeps the lead's payload bits, 0x1F for two bytes. 0xC3 0xA9 gives 3, then (3 << 6)
    // | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    // Indexed by length: a smaller value was spelled with more bytes than it needs. 0xC0 0x80
    // decodes to 0, below 0x80, and is refused, as are surrogates.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
    return c;
}

// Does not validate `c`, so callers must rule out kInvalid first. 0x20AC takes the three-byte
// branch and becomes 0xE2 0x82 0xAC.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace ui::letters
