/*
 * Paints the avatar pictures from a table of looks. Each table row is registered under its own
 * name with a function that paints it. The shapes are laid on a square canvas from back to front,
 * so the order of the calls decides what covers what.
 */
#include "art/AvatarArt.h"

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;
constexpr float S = 192, M = S / 2;

struct Look {
    unsigned ground, skin, hair;
    int hairStyle;  // 0 short, 1 long, 2 bun, 3 curly
    bool glasses;
};
// The position in the table fixes the name: the first row becomes "Avatar_1". Reordering rows
// therefore changes which face an existing name shows.
constexpr Look kLooks[AvatarArt::kCount] = {
    {0x7C6CF2, 0xF2C7A5, 0x3B2A20, 0, false}, {0xFF8A7A, 0xE0A47E, 0x1E1A18, 1, false},
    {0x3CC4A0, 0x8D5A3B, 0x141110, 3, false}, {0xFFC83D, 0xF7D4B8, 0xD98B2B, 1, true},
    {0x3B9BF5, 0xC68863, 0x2A1C14, 2, false}, {0xF06A9B, 0xF2C7A5, 0x7A3E1C, 0, true},
    {0x58C76B, 0x6B4430, 0x0F0D0C, 0, false}, {0xA66CF2, 0xE8B892, 0x5A2E14, 3, true},
    {0xFF9F43, 0xF7D4B8, 0x222222, 2, false}, {0x2CB5C8, 0xB57A55, 0x3A2418, 1, false},
    {0xE85D5D, 0xF0C19C, 0xB8B8B8, 0, true},  {0x6D8BF5, 0x9C6444, 0x1A1412, 1, true},
};

std::shared_ptr<media::Texture> Avatar(const Look& look) {
    Painter p(static_cast<int>(S), static_cast<int>(S));
    const Color ground = Hex(look.ground), skin = Hex(look.skin), hair = Hex(look.hair);
    p.Shape(P::Circle(M, M, M - 2), Paint::Vertical(Shade(ground, -0.2f), Shade(ground, 0.1f), 0, S));
    // Keeps the shoulders and the long hair inside the round ground. The shoulder circle is
    // centred at y 232, below the 192 pixel canvas, so only its top, from y 154 down, can show.
    auto clip = P::Circle(M, M, M - 2);
    // Shoulders, then hair behind the head, the head, hair in front.
    p.Shape(P::Intersect(clip, P::Circle(M, S + 40, 78)), Paint::Solid(Shade(ground, 0.35f)));
    if (look.hairStyle == 1) p.Shape(P::Intersect(clip, P::RoundedRect(M - 52, 52, 104, 110, 40)), Paint::Solid(hair));
    // Spans y 14 to 62, inside the disc, so it needs no clipping. The head, which starts at y 46,
    // later covers its lower part.
    if (look.hairStyle == 2) p.Shape(P::Circle(M, 38, 24), Paint::Solid(hair));
    p.Shape(P::RoundedRect(M - 14, 118, 28, 30, 10), Paint::Solid(Shade(skin, 0.12f)));
    p.Shape(P::Circle(M, 92, 46), Paint::Solid(skin));
    p.Shape(P::Circle(M - 46, 96, 9), Paint::Solid(skin));
    p.Shape(P::Circle(M + 46, 96, 9), Paint::Solid(skin));
    // A circle slightly larger than the head (50 against 46), cut off below y 76 so that the face
    // stays free.
    auto top = P::Intersect(P::Circle(M, 88, 50), P::Polygon({{0, 0}, {S, 0}, {S, 76}, {0, 76}}));
    // Seven overlapping curls from x 51 to x 141, 15 apart, alternating between y 56 and y 50.
    if (look.hairStyle == 3)
        for (int i = 0; i < 7; ++i) top = P::Union(top, P::Circle(M - 45 + i * 15, 56 - (i % 2) * 6, 14));
    p.Shape(top, Paint::Solid(hair));
    // Eyes, cheeks, smile.
    for (float dx : {-17.f, 17.f}) {
        p.Shape(P::Circle(M + dx, 94, 6), Paint::Solid(Palette::Ink()));
        p.Shape(P::Circle(M + dx + 2, 92, 2), Paint::Solid(Color{1, 1, 1, 1}));
        p.Shape(P::Circle(M + dx * 1.6f, 110, 8), Paint::Solid(Hex(0xFF7A7A, 0.35f)), 4);
        if (look.glasses) p.Shape(P::Ring(P::Circle(M + dx, 94, 13), 2.5f), Paint::Solid(Palette::Ink()));
    }
    if (look.glasses) p.Shape(P::Capsule({M - 4, 92}, {M + 4, 92}, 2), Paint::Solid(Palette::Ink()));
    // Only the part of the ring below y 110 is kept, which turns a full circle into a smile.
    p.Shape(P::Intersect(P::Ring(P::Circle(M, 104, 16), 3), P::Polygon({{0, 110}, {S, 110}, {S, S}, {0, S}})),
            Paint::Solid(Shade(skin, 0.55f)));
    return p.Finish();
}
}  // namespace

void AvatarArt::Register(SpriteRegistry& registry) {
    // The index is captured by value because the function is handed to the registry and must not
    // refer to the loop variable.
    for (int i = 0; i < kCount; ++i)
        registry.Add("Avatar_" + std::to_string(i + 1), [i] { return Avatar(kLooks[i]); });
}

}  // namespace art
