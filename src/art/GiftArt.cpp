/*
 * Paints the two gift box pictures and gives their drawing functions to the sprite registry. Both
 * pictures use the same body and lid routines: the open one hands the lid a transform, the closed
 * one passes each shape through unchanged. Shapes are composited in call order, so shadows and
 * light are drawn before the parts that cover them. Body, lid and ribbon take their positions from
 * the shared box measures, which keeps them aligned when a measure changes.
 */
#include "art/GiftArt.h"

#include <functional>

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;
constexpr int kSize = 200;
constexpr float M = kSize / 2.f;
// The closed box: body, and the lid over its top edge.
constexpr float kBodyTop = 116, kBodyBottom = 188, kBodyHalf = 56;
// The lid ends at 96 + 26 = 122, six pixels below the body's top at 116, so the closed box shows
// no gap.
constexpr float kLidTop = 96, kLidHeight = 26, kLidHalf = 66;
constexpr float kBandHalf = 12;

const Color kRed = Hex(0xE8434F);
const Color kRibbonLight = Hex(0xFFE27A), kRibbonDark = Hex(0xF0A020);

using Place = std::function<Sdf(Sdf)>;

void Body(Painter& p) {
    const auto body = P::RoundedRect(M - kBodyHalf, kBodyTop, 2 * kBodyHalf, kBodyBottom - kBodyTop, 8);
    p.Shape(body, Paint::Vertical(Shade(kRed, -0.1f), Shade(kRed, 0.25f), kBodyTop, kBodyBottom));
    p.Shape(P::RoundedRect(M - kBandHalf, kBodyTop, 2 * kBandHalf, kBodyBottom - kBodyTop, 0),
            Paint::Vertical(kRibbonLight, kRibbonDark, kBodyTop, kBodyBottom));
}

// The lid, its part of the ribbon and the bow, each shape moved by `place`
// so that the open box lifts them together.
void Lid(Painter& p, const Place& place) {
    const float bottom = kLidTop + kLidHeight;
    p.Shape(place(P::RoundedRect(M - kLidHalf, kLidTop, 2 * kLidHalf, kLidHeight, 7)),
            Paint::Vertical(Shade(kRed, -0.2f), Shade(kRed, 0.15f), kLidTop, bottom));
    p.Shape(place(P::RoundedRect(M - kLidHalf + 8, kLidTop + 5, 40, 5, 2.5f)), Paint::Solid(Color{1, 1, 1, 0.35f}));
    p.Shape(place(P::RoundedRect(M - kBandHalf, kLidTop, 2 * kBandHalf, kLidHeight, 0)),
            Paint::Vertical(kRibbonLight, kRibbonDark, kLidTop, bottom));
    // `side` mirrors the bow. A loop's outer end is at y 70 with radius 15, so it reaches up to
    // 55, and its gradient starts just above that at 54.
    for (float side : {-1.f, 1.f}) {
        p.Shape(place(P::Capsule({M + side * 4, kLidTop - 4}, {M + side * 26, kLidTop - 26}, 15)),
                Paint::Vertical(kRibbonLight, kRibbonDark, kLidTop - 42, kLidTop));
        p.Shape(place(P::Capsule({M + side * 10, kLidTop - 10}, {M + side * 24, kLidTop - 24}, 5)),
                Paint::Solid(Shade(kRibbonDark, 0.2f)));
    }
    // The knot comes last to cover the inner ends of both loops.
    p.Shape(place(P::RoundedRect(M - 13, kLidTop - 14, 26, 22, 8)), Paint::Solid(kRibbonLight));
}

// A four-pointed sparkle: gold, white in its middle.
void Sparkle(Painter& p, float x, float y, float size) {
    p.Shape(P::Star(x, y, size, size * 0.3f, 4), Paint::Solid(Palette::Gold()));
    p.Shape(P::Star(x, y, size * 0.6f, size * 0.18f, 4), Paint::Solid(Color{1, 1, 1, 1}));
}

std::shared_ptr<media::Texture> Closed() {
    Painter p(kSize, kSize);
    // Body and lid are joined before the shadow is drawn: two separate translucent shadows would
    // be darker where they overlap.
    const auto outline = P::Union(P::RoundedRect(M - kBodyHalf, kBodyTop, 2 * kBodyHalf, kBodyBottom - kBodyTop, 8),
                                  P::RoundedRect(M - kLidHalf, kLidTop, 2 * kLidHalf, kLidHeight, 7));
    p.Shape(P::Offset(outline, 0, 5), Paint::Solid(Palette::Shadow()), 4);
    Body(p);
    // The lid's shadow on the box.
    p.Shape(P::RoundedRect(M - kBodyHalf, kLidTop + kLidHeight, 2 * kBodyHalf, 6, 0), Paint::Solid(Color{0, 0, 0, 0.18f}));
    Lid(p, [](Sdf s) { return s; });
    return p.Finish();
}

std::shared_ptr<media::Texture> Open() {
    Painter p(kSize, kSize);
    p.Shape(P::Offset(P::RoundedRect(M - kBodyHalf, kBodyTop, 2 * kBodyHalf, kBodyBottom - kBodyTop, 8), 0, 5),
            Paint::Solid(Palette::Shadow()), 4);
    // Light rising out of the open box.
    p.Shape(P::Polygon({{M - kBodyHalf + 6, kBodyTop + 4}, {M + kBodyHalf - 6, kBodyTop + 4}, {M + 80, 40}, {M - 80, 40}}),
            Paint::Vertical(Hex(0xFFF3B0, 0), Hex(0xFFE27A, 0.75f), 40, kBodyTop), 6);
    // Drawn after the light, so the front of the box hides the light's lower edge at y 120.
    Body(p);
    // A dark strip along the top edge reads as the inside of the box.
    p.Shape(P::RoundedRect(M - kBodyHalf + 4, kBodyTop, 2 * kBodyHalf - 8, 9, 4), Paint::Solid(Shade(kRed, 0.5f)));
    // The shift is applied first, then the turn. The lid's centre moves from (100, 109) to (94,
    // 71), which is also the pivot, so the lid tilts in place; a change to the shift must be
    // repeated in the pivot.
    Lid(p, [](Sdf s) { return P::Rotate(P::Offset(s, -6, -38), M - 6, kLidTop - 38 + kLidHeight / 2, -12); });
    const struct {
        float x, y, size;
    } sparkles[] = {{28, 60, 13}, {174, 40, 11}, {160, 92, 8}, {30, 112, 7}, {120, 18, 7}};
    for (const auto& s : sparkles) Sparkle(p, s.x, s.y, s.size);
    return p.Finish();
}
}  // namespace

void GiftArt::Register(SpriteRegistry& registry) {
    registry.Add("Gift_Closed", Closed);
    registry.Add("Gift_Open", Open);
}

}  // namespace art
