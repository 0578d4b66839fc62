/*
 * Draws cards for country codes, with colours and pattern computed from the letters instead of
 * copied from real flags. The code is the only input, so the same code gives the same card each
 * time. One fixed picture stands for no country, and the rest are registered as a family with a
 * name check and a painter. That check goes by the form of a code, not by the list in Codes.
 */
#include "art/FlagArt.h"

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;

// Both the order and the length of this list enter the colour choice, so changing either recolours
// existing cards.
const std::vector<unsigned>& Colors() {
    static const std::vector<unsigned> colors{0xE63946, 0x1D6FD8, 0x2A9D5C, 0xF4B400, 0x7B4FD6,
                                              0xF07A2A, 0x1BA5B8, 0xD6336C, 0x2F3E9E, 0x6BAF2F};
    return colors;
}

std::shared_ptr<media::Texture> Flag(const std::string& code) {
    // The 32-bit FNV-1a hash, which relies on unsigned arithmetic wrapping around. "IN" gives
    // 1625881374, which picks colour 4 for the card, colour 8 for the band and pattern 0, counting
    // from zero.
    unsigned hash = 2166136261u;
    for (char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const auto& colors = Colors();
    const Color a = Hex(colors[hash % colors.size()]);
    const Color b = Hex(colors[(hash / 7 + 1 + hash % (colors.size() - 1)) % colors.size()]);
    const int pattern = static_cast<int>((hash >> 8) % 3);
    const float w = 144, h = 96;
    Painter p(static_cast<int>(w), static_cast<int>(h));
    auto card = P::RoundedRect(2, 2, w - 4, h - 6, 10);
    p.Shape(P::Offset(card, 0, 3), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(card, Paint::Solid(a));
    // Pattern 0 is an upright band over the middle third (x 48 to 96), 1 fills the lower half, and
    // 2 is a triangle from the left edge. The bands run to the edge of the canvas; the
    // intersection below trims them to the rounded card.
    Sdf band = pattern == 0   ? P::Polygon({{w / 3, 0}, {2 * w / 3, 0}, {2 * w / 3, h}, {w / 3, h}})
               : pattern == 1 ? P::Polygon({{0, h / 2}, {w, h / 2}, {w, h}, {0, h}})
                              : P::Polygon({{0, 0}, {w * 0.45f, h / 2}, {0, h}});
    p.Shape(P::Intersect(card, band), Paint::Solid(b));
    // The plate keeps the code readable on whichever colours were chosen. Plate and text are both
    // centred on y 46, so move them together.
    p.Shape(P::RoundedRect(w / 2 - 40, h / 2 - 22, 80, 40, 12), Paint::Solid(Color{1, 1, 1, 0.88f}));
    p.Text(code, w / 2, h / 2 - 2, 22, Paint::Solid(Palette::Ink()));
    return p.Finish();
}
// A pale card with a globe: no country chosen yet.
std::shared_ptr<media::Texture> NoCountry() {
    const float w = 144, h = 96, cx = w / 2, cy = h / 2 - 2, r = 34;
    Painter p(static_cast<int>(w), static_cast<int>(h));
    auto card = P::RoundedRect(2, 2, w - 4, h - 6, 10);
    p.Shape(P::Offset(card, 0, 3), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(card, Paint::Solid(Hex(0xD9DEE8)));
    const auto globe = P::Circle(cx, cy, r);
    p.Shape(globe, Paint::Vertical(Hex(0x4FA3F0), Hex(0x1D6FD8), cy - r, cy + r));
    // The middle meridian and two more through the poles, the equator and two parallels.
    Sdf lines = P::Union(P::RoundedRect(cx - 1.5f, cy - r, 3, 2 * r, 1), P::RoundedRect(cx - r, cy - 1.5f, 2 * r, 3, 1));
    // Radius 39 at an offset of 19 makes both circles pass through the poles, as 19² + 34² is
    // about 39². The halves outside the globe are cut away below.
    for (float side : {-1.f, 1.f}) lines = P::Union(lines, P::Ring(P::Circle(cx - side * 19, cy, 39), 1.5f));
    for (float dy : {-17.f, 17.f}) lines = P::Union(lines, P::RoundedRect(cx - r, cy + dy - 1.25f, 2 * r, 2.5f, 1));
    p.Shape(P::Intersect(globe, lines), Paint::Solid(Color{1, 1, 1, 0.85f}));
    p.Shape(P::Ring(globe, 1.5f), Paint::Solid(Hex(0x1758B0)));
    return p.Finish();
}
}  // namespace

const std::vector<std::string>& FlagArt::Codes() {
    static const std::vector<std::string> codes{"IN", "US", "GB", "AE", "SA", "PK", "BD", "NP", "LK", "ID",
                                                "MY", "PH", "EG", "NG", "KE", "ZA", "BR", "MX", "CA", "AU",
                                                "DE", "FR", "ES", "IT", "TR", "RU", "CN", "JP", "KR", "AR",
                                                "NL", "PT", "PL", "SE", "QA", "KW", "OM", "BH", "TH", "VN"};
    return codes;
}

// Accepts two or three capital letters from A to Z: "IN" and "USA" pass, "in" and "U1" don't.
bool FlagArt::IsCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

void FlagArt::Register(SpriteRegistry& registry) {
    registry.Add(kNoCountry, NoCountry);
    registry.AddFamily("Flag_", IsCode, Flag);
}

}  // namespace art
