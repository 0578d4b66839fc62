/*
 * Paints the smileys in layers: shadow, face, eyes, mouth and, for some moods, cheeks. One
 * function draws them all, with one switch for the eyes and another for the mouth, so moods can
 * share either part; the default cases hold the plain versions. Curved features are rings or discs
 * cut by a horizontal line. Register derives both the sprite number and the mood from the same
 * index.
 */
#include "art/SmileyArt.h"

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;
constexpr float S = 128, M = S / 2;

// The order is part of the sprite names: Happy is Smiley_1 and Angry is Smiley_8, so moving an
// entry changes which face a number shows.
enum class Mood { Happy, Laugh, Love, Wink, Wow, Cool, Sad, Angry };

Sdf Below(float y) { return P::Polygon({{0, y}, {S, y}, {S, S}, {0, S}}); }
Sdf Above(float y) { return P::Polygon({{0, 0}, {S, 0}, {S, y}, {0, y}}); }

Sdf Heart(float cx, float cy, float r) {
    // Two circles and a triangle pointing down. With r = 14 the circles have radius 7.7 and the
    // tip lies 16.1 below `cy`.
    return P::Union(P::Union(P::Circle(cx - r * 0.5f, cy, r * 0.55f), P::Circle(cx + r * 0.5f, cy, r * 0.55f)),
                    P::Polygon({{cx - r * 1.02f, cy + r * 0.15f}, {cx + r * 1.02f, cy + r * 0.15f}, {cx, cy + r * 1.15f}}));
}

std::shared_ptr<media::Texture> Smiley(Mood mood) {
    Painter p(static_cast<int>(S), static_cast<int>(S));
    const Color ink = Hex(0x5A3A1A), face = mood == Mood::Angry ? Hex(0xFF8A5C) : Hex(0xFFD43B);
    p.Shape(P::Circle(M, M + 4, 56), Paint::Solid(Palette::Shadow()), 5);
    p.Shape(P::Circle(M, M, 56), Paint::Solid(Shade(face, 0.15f)));
    // Smaller and 2 pixels higher than the disc beneath, leaving a darker rim of 1 pixel at the
    // top and 5 at the bottom.
    p.Shape(P::Circle(M, M - 2, 53), Paint::Vertical(Shade(face, -0.35f), face, 10, 110));
    const float ex = 20, ey = 50;
    switch (mood) {
        case Mood::Love:
            for (float dx : {-ex, ex}) p.Shape(Heart(M + dx, ey - 4, 14), Paint::Solid(Hex(0xF0505A)));
            break;
        case Mood::Wink:
            p.Shape(P::Circle(M - ex, ey, 7), Paint::Solid(ink));
            p.Shape(P::Capsule({M + ex - 10, ey}, {M + ex + 10, ey}, 3.5f), Paint::Solid(ink));
            break;
        case Mood::Cool:
            p.Shape(P::Union(P::RoundedRect(M - 44, ey - 12, 38, 24, 10), P::RoundedRect(M + 6, ey - 12, 38, 24, 10)),
                    Paint::Solid(Hex(0x2E3440)));
            p.Shape(P::Capsule({M - 8, ey - 6}, {M + 8, ey - 6}, 3), Paint::Solid(Hex(0x2E3440)));
            break;
        case Mood::Laugh:
            for (float dx : {-ex, ex})
                p.Shape(P::Intersect(P::Ring(P::Circle(M + dx, ey + 4, 9), 3.5f), Above(ey + 2)), Paint::Solid(ink));
            break;
        case Mood::Angry:
            for (float dx : {-ex, ex}) {
                p.Shape(P::Circle(M + dx, ey + 4, 7), Paint::Solid(ink));
                // Scaling the signed `dx` mirrors the brows: they run from 8 pixels beside the
                // middle at y 46 out to 30 pixels at y 36, sloping down towards the nose.
                p.Shape(P::Capsule({M + dx * 0.4f, ey - 4}, {M + dx * 1.5f, ey - 14}, 3.5f), Paint::Solid(ink));
            }
            break;
        default:
            for (float dx : {-ex, ex}) {
                p.Shape(P::Circle(M + dx, ey, mood == Mood::Wow ? 9.f : 7.f), Paint::Solid(ink));
                p.Shape(P::Circle(M + dx + 2, ey - 2, 2.5f), Paint::Solid(Color{1, 1, 1, 1}));
            }
            break;
    }
    switch (mood) {
        case Mood::Laugh:
        case Mood::Love:
            p.Shape(P::Intersect(P::Circle(M, 70, 32), Below(74)), Paint::Solid(Hex(0x7A2E1E)));
            // The tongue is clipped to the same half disc as the mouth, so it cannot spill onto
            // the face; change both together.
            p.Shape(P::Intersect(P::Circle(M, 118, 22), P::Intersect(P::Circle(M, 70, 32), Below(74))),
                    Paint::Solid(Hex(0xFF7A8A)));
            break;
        case Mood::Wow: p.Shape(P::Circle(M, 88, 12), Paint::Solid(Hex(0x7A2E1E))); break;
        case Mood::Sad:
        case Mood::Angry:
            // The ring's centre lies below the mouth and its upper part is kept, which gives a
            // frown. The default smile does the reverse.
            p.Shape(P::Intersect(P::Ring(P::Circle(M, 108, 24), 4), Above(96)), Paint::Solid(ink));
            if (mood == Mood::Sad) p.Shape(P::Union(P::Circle(M + ex + 4, 70, 6), P::Polygon({{M + ex - 2, 68}, {M + ex + 10, 68}, {M + ex + 4, 56}})),
                                           Paint::Solid(Hex(0x5BB8FF)));
            break;
        default:
            p.Shape(P::Intersect(P::Ring(P::Circle(M, 66, 28), 4), Below(76)), Paint::Solid(ink));
            break;
    }
    if (mood != Mood::Cool && mood != Mood::Angry && mood != Mood::Sad)
        for (float dx : {-38.f, 38.f}) p.Shape(P::Circle(M + dx, 76, 9), Paint::Solid(Hex(0xFF7A7A, 0.4f)), 5);
    return p.Finish();
}
}  // namespace

void SmileyArt::Register(SpriteRegistry& registry) {
    // `i` is captured by value, so each function keeps its own mood. kCount must not exceed the
    // number of moods.
    for (int i = 0; i < kCount; ++i)
        registry.Add("Smiley_" + std::to_string(i + 1), [i] { return Smiley(static_cast<Mood>(i)); });
}

}  // namespace art
