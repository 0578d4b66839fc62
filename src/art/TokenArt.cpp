#include "art/TokenArt.h"

#include "art/Palette.h"

namespace art {
namespace {
constexpr int kSize = 96;

// A round token seen from above: soft shadow, a rim and body in the seat's
// own hue (never mixed with black, which turns yellow green), a white ring,
// a glossy cap. It fills most of its picture, so it covers its square.
std::shared_ptr<media::Texture> Token(const SeatColor& seat, bool highlight) {
    Painter p(kSize, kSize);
    const float c = kSize / 2.f, r = highlight ? 37.f : 42.f;
    if (highlight) {
        p.Shape(Painter::Circle(c, c, r + 8), Paint::Solid(Color{1, 1, 1, 0.9f}), 8);
        p.Shape(Painter::Ring(Painter::Circle(c, c, r + 6), 2.5f), Paint::Solid(Palette::Gold()));
    }
    p.Shape(Painter::Circle(c, c + 3, r), Paint::Solid(Palette::Shadow()), 5);
    p.Shape(Painter::Circle(c, c, r), Paint::Solid(seat.deep));
    p.Shape(Painter::Circle(c, c, r - 3), Paint::Vertical(seat.base, seat.deep, c - r, c + r));
    p.Shape(Painter::Ring(Painter::Circle(c, c, r * 0.6f), r * 0.1f), Paint::Solid(Color{1, 1, 1, 0.95f}));
    p.Shape(Painter::Circle(c, c, r * 0.42f), Paint::Vertical(Shade(seat.base, -0.2f), seat.base, c - r, c + r));
    p.Shape(Painter::Intersect(Painter::Circle(c, c, r - 6), Painter::Circle(c - r * 0.2f, c - r * 0.45f, r * 0.62f)),
            Paint::Vertical(Color{1, 1, 1, 0.5f}, Color{1, 1, 1, 0}, c - r, c));
    return p.Finish();
}

// A downward arrow with a round head, drawn over a movable token.
std::shared_ptr<media::Texture> Indicator(Color seat) {
    Painter p(64, 80);
    auto shape = Painter::Union(Painter::Circle(32, 28, 24), Painter::Polygon({{12, 40}, {52, 40}, {32, 74}}));
    p.Shape(Painter::Offset(shape, 0, 3), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(shape, Paint::Solid(Color{1, 1, 1, 1}));
    p.Shape(Painter::Circle(32, 28, 14), Paint::Vertical(Shade(seat, -0.2f), Shade(seat, 0.1f), 14, 42));
    return p.Finish();
}
}  // namespace

void TokenArt::Register(SpriteRegistry& registry) {
    for (const auto& seat : Palette::Seats()) {
        const Color c = seat.base;
        const std::string name = seat.name;
        registry.Add("Token_" + name, [seat] { return Token(seat, false); });
        registry.Add("Token_" + name + "_Highlight", [seat] { return Token(seat, true); });
        registry.Add("Indicator_" + name, [c] { return Indicator(c); });
    }
}

}  // namespace art
