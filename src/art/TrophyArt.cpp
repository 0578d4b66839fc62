/*
 * Paints the prizes for finishing places and the crown, layering shapes from back to front with y
 * growing downwards. The three cups share one drawing that differs in metal and number, while the
 * last place has its own. Register only stores the drawing functions under their names; they run
 * on request.
 */
#include "art/TrophyArt.h"

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;
// The side of the square trophy pictures and its middle, which most shapes are placed around.
constexpr float S = 160, M = S / 2;

std::shared_ptr<media::Texture> Cup(Color metal, int place) {
    Painter p(static_cast<int>(S), static_cast<int>(S));
    // The circle spans y -12 to 92; cutting it at 22 leaves a bowl with a flat top.
    auto bowl = P::Intersect(P::Circle(M, 40, 52), P::Polygon({{0, 22}, {S, 22}, {S, S}, {0, S}}));
    auto handles = P::Union(P::Ring(P::Circle(M - 50, 56, 16), 5), P::Ring(P::Circle(M + 50, 56, 16), 5));
    auto stem = P::Union(P::RoundedRect(M - 9, 88, 18, 26, 4), P::RoundedRect(M - 34, 112, 68, 14, 5));
    auto base = P::RoundedRect(M - 42, 126, 84, 26, 6);
    auto cup = P::Union(P::Union(bowl, handles), stem);
    // One shadow for the joined outline: separate ones would darken where the parts overlap.
    p.Shape(P::Offset(P::Union(cup, base), 0, 4), Paint::Solid(Palette::Shadow()), 4);
    p.Shape(cup, Paint::Vertical(Shade(metal, -0.35f), Shade(metal, 0.25f), 16, 120));
    p.Shape(P::RoundedRect(18, 18, S - 36, 10, 5), Paint::Solid(Shade(metal, 0.2f)));
    p.Shape(P::Intersect(bowl, P::RoundedRect(M - 36, 30, 14, 50, 7)), Paint::Solid(Color{1, 1, 1, 0.45f}));
    p.Shape(base, Paint::Vertical(Hex(0x6B4A3A), Hex(0x4A3127), 126, 152));
    p.Shape(P::RoundedRect(M - 20, 132, 40, 14, 3), Paint::Solid(Shade(metal, -0.2f)));
    p.Text(std::to_string(place), M, 58, 34, Paint::Solid(Shade(metal, 0.45f)));
    return p.Finish();
}

// The last place: a rosette with ribbons.
std::shared_ptr<media::Texture> Ribbon() {
    Painter p(static_cast<int>(S), static_cast<int>(S));
    const Color blue = Hex(0x6D8BF5);
    // The right tail mirrors the left about M. Both are drawn first, so that the rosette covers
    // their upper ends.
    auto tails = P::Union(P::Polygon({{M - 30, 80}, {M - 6, 90}, {M - 24, 150}, {M - 38, 136}, {M - 50, 146}}),
                          P::Polygon({{M + 30, 80}, {M + 6, 90}, {M + 24, 150}, {M + 38, 136}, {M + 50, 146}}));
    p.Shape(tails, Paint::Solid(Shade(blue, 0.2f)));
    p.Shape(P::Offset(P::Star(M, 66, 54, 44, 14), 0, 4), Paint::Solid(Palette::Shadow()), 4);
    p.Shape(P::Star(M, 66, 54, 44, 14), Paint::Solid(blue));
    p.Shape(P::Circle(M, 66, 34), Paint::Vertical(Hex(0xF4F6FA), Hex(0xD5DBE6), 32, 100));
    p.Shape(P::Star(M, 68, 20, 9, 5), Paint::Solid(blue));
    return p.Finish();
}

std::shared_ptr<media::Texture> Crown() {
    Painter p(128, 96);
    auto crown = P::Polygon({{10, 30}, {38, 54}, {64, 14}, {90, 54}, {118, 30}, {106, 84}, {22, 84}});
    p.Shape(P::Offset(crown, 0, 4), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(crown, Paint::Vertical(Hex(0xFFE27A), Hex(0xF5A623), 14, 84));
    // A ball on each tip of the crown polygon: the middle one at y 14, the outer two at y 30.
    // These must follow the polygon if its points move.
    for (float x : {10.f, 64.f, 118.f}) p.Shape(P::Circle(x, x == 64 ? 14.f : 30.f, 8), Paint::Solid(Hex(0xFFE27A)));
    p.Shape(P::Circle(64, 68, 8), Paint::Solid(Hex(0xF0505A)));
    return p.Finish();
}
}  // namespace

void TrophyArt::Register(SpriteRegistry& registry) {
    registry.Add("Trophy_1", [] { return Cup(Palette::Gold(), 1); });
    registry.Add("Trophy_2", [] { return Cup(Palette::Silver(), 2); });
    registry.Add("Trophy_3", [] { return Cup(Palette::Bronze(), 3); });
    registry.Add("Trophy_4", Ribbon);
    registry.Add("Crown", Crown);
}

}  // namespace art
