/*
 * Builds each icon as one distance function and fills it in white, so details such as eyes, doors
 * and screens are holes cut out of the shape, not a second colour. The shape functions only
 * describe geometry; Glyph turns a shape into a texture, and Register pairs the shapes with their
 * sprite names. The coin needs several colours and therefore paints its own layers. Coordinates
 * are written for a 96 pixel square with its centre at 48.
 */
#include "art/IconArt.h"

#include <cmath>
#include <utility>

#include "art/Palette.h"

namespace art {
namespace {
using P = Painter;
constexpr float S = IconArt::kSize, M = S / 2;

// A tooth spans y 6 to 26 and the disc's top is at 18, so each tooth overlaps the disc by 8 pixels
// and stands out by 12. Eight steps of 45 degrees close the circle.
Sdf Gear() {
    Sdf teeth = P::Circle(M, M, 30);
    for (int i = 0; i < 8; ++i)
        teeth = P::Union(teeth, P::Rotate(P::RoundedRect(M - 8, M - 42, 16, 20, 4), M, M, i * 45.f));
    return P::Subtract(teeth, P::Circle(M, M, 13));
}

Sdf Speaker() {
    return P::Union(P::RoundedRect(14, 36, 18, 24, 3), P::Polygon({{28, 36}, {50, 18}, {50, 78}, {28, 60}}));
}

Sdf Waves() {
    // The triangle opens to the right from the circles' centre at 45 degrees up and down, leaving
    // a quarter of each ring. Radius 18 gives a band from 14 to 22, radius 32 one from 28 to 36.
    auto arc = [](float r) {
        return P::Intersect(P::Ring(P::Circle(50, M, r), 4), P::Polygon({{50, M}, {96, 0}, {96, 96}}));
    };
    return P::Union(arc(18), arc(32));
}

// `half` is the reach from the centre along each axis; `width` is the capsule radius, so strokes
// are twice as thick. Cross(M, M, 26, 8) runs from 22 to 74 with strokes 16 thick.
Sdf Cross(float cx, float cy, float half, float width) {
    return P::Union(P::Capsule({cx - half, cy - half}, {cx + half, cy + half}, width),
                    P::Capsule({cx - half, cy + half}, {cx + half, cy - half}, width));
}

// The stems' right edges at 42 and 78 touch the right edges of the heads (30 + 12 and 66 + 12),
// and the slanted beam joins the stem tops.
Sdf Note() {
    return P::Union(P::Union(P::Circle(30, 70, 12), P::Circle(66, 62, 12)),
                    P::Union(P::Polygon({{38, 70}, {38, 20}, {42, 18}, {42, 70}}),
                             P::Union(P::Polygon({{74, 62}, {74, 12}, {78, 10}, {78, 62}}),
                                      P::Polygon({{38, 20}, {78, 10}, {78, 22}, {38, 32}}))));
}

Sdf Slash() { return P::Capsule({16, 16}, {80, 80}, 5); }

Sdf Phone() {
    return P::Union(P::Subtract(P::RoundedRect(30, 14, 36, 68, 8), P::RoundedRect(36, 22, 24, 48, 3)),
                    P::Union(P::Union(P::Capsule({16, 36}, {16, 60}, 3), P::Capsule({80, 36}, {80, 60}, 3)),
                             P::Circle(48, 76, 3)));
}

// Both strokes end at the tip, where their round ends form the joint. For dir -1 the tip is at x
// 36 and the open ends at 60; dir 1 mirrors this.
Sdf Chevron(float dir) {  // dir -1: points left
    return P::Union(P::Capsule({M + 12 * -dir, M - 24}, {M - 12 * -dir, M}, 7),
                    P::Capsule({M - 12 * -dir, M}, {M + 12 * -dir, M + 24}, 7));
}

Sdf Pause() { return P::Union(P::RoundedRect(24, 18, 16, 60, 5), P::RoundedRect(56, 18, 16, 60, 5)); }
Sdf Play() { return P::Polygon({{28, 16}, {80, 48}, {28, 80}}); }

Sdf Bubble() {
    return P::Union(P::RoundedRect(10, 14, 76, 54, 18), P::Polygon({{24, 60}, {44, 62}, {22, 84}}));
}

Sdf Smiley() {
    auto face = P::Subtract(P::Circle(M, M, 40),
                            P::Union(P::Circle(34, 38, 6), P::Circle(62, 38, 6)));
    // Clipping the ring to y 54 and below leaves the smile, which is then cut out of the face like
    // the eyes.
    auto mouth = P::Intersect(P::Ring(P::Circle(M, 46, 22), 4), P::Polygon({{0, 54}, {96, 54}, {96, 96}, {0, 96}}));
    return P::Subtract(face, mouth);
}

Sdf Share() {
    auto dots = P::Union(P::Circle(70, 22, 12), P::Union(P::Circle(26, 48, 12), P::Circle(70, 74, 12)));
    return P::Union(dots, P::Union(P::Capsule({26, 48}, {70, 22}, 4), P::Capsule({26, 48}, {70, 74}, 4)));
}

Sdf House() {
    return P::Subtract(P::Union(P::Polygon({{48, 10}, {88, 46}, {8, 46}}), P::RoundedRect(20, 42, 56, 42, 4)),
                       P::RoundedRect(40, 56, 16, 28, 3));
}

Sdf Info() {
    return P::Subtract(P::Circle(M, M, 40), P::Union(P::Circle(48, 28, 6), P::RoundedRect(42, 40, 12, 34, 4)));
}

Sdf Check() { return P::Union(P::Capsule({20, 50}, {40, 70}, 8), P::Capsule({40, 70}, {78, 28}, 8)); }
Sdf Plus() { return P::Union(P::RoundedRect(40, 14, 16, 68, 6), P::RoundedRect(14, 40, 68, 16, 6)); }

// The shackle is a ring kept down to y 44. The body starts at 42, so the two overlap and join.
Sdf Lock() {
    return P::Union(P::Subtract(P::RoundedRect(18, 42, 60, 44, 8), P::RoundedRect(44, 54, 8, 18, 3)),
                    P::Intersect(P::Ring(P::Circle(M, 40, 18), 5), P::Polygon({{0, 0}, {96, 0}, {96, 44}, {0, 44}})));
}

// The shoulders are a large circle cut to a band from y 56 to 86. The head ends at 50, which
// leaves a gap of 6 pixels.
Sdf User() {
    return P::Union(P::Circle(M, 32, 18),
                    P::Intersect(P::Circle(M, 92, 38), P::Polygon({{0, 56}, {96, 56}, {96, 86}, {0, 86}})));
}

Sdf Gift() {
    // The ribbon is a slot cut through lid and body. The bow is added afterwards, so the slot does
    // not cut into it.
    auto box = P::Subtract(P::Union(P::RoundedRect(14, 34, 68, 16, 3), P::RoundedRect(20, 50, 56, 34, 3)),
                           P::RoundedRect(44, 30, 8, 60, 0));
    auto bow = P::Union(P::Ring(P::Circle(36, 24, 9), 3.5f), P::Ring(P::Circle(60, 24, 9), 3.5f));
    return P::Union(box, bow);
}

// Three quarters of a circle, its open end at the top right, with an arrow
// head going round.
Sdf Restart() {
    // The cut removes the quarter above and right of the centre (48, 52). The arrow head is
    // centred on y 24, the ring's topmost line, and starts 4 pixels before the cut so that it
    // joins the arc.
    const auto arc = P::Subtract(P::Ring(P::Circle(M, M + 4, 28), 6), P::Polygon({{M, M + 4}, {M, -10}, {106, -10}, {106, M + 4}}));
    return P::Union(arc, P::Polygon({{M - 4, M - 42}, {M + 18, M - 24}, {M - 4, M - 6}}));
}

Sdf Timer() {
    return P::Union(P::Union(P::Ring(P::Circle(M, 52, 32), 6), P::RoundedRect(40, 8, 16, 8, 3)),
                    P::Union(P::Capsule({48, 52}, {48, 32}, 4), P::Capsule({48, 52}, {62, 60}, 4)));
}

// A framed picture of two hills under a sun.
Sdf Gallery() {
    const auto inside = P::RoundedRect(20, 28, 56, 40, 3);
    const auto frame = P::Subtract(P::RoundedRect(12, 20, 72, 56, 8), inside);
    const auto hills = P::Union(P::Polygon({{20, 68}, {40, 42}, {60, 68}}), P::Polygon({{44, 68}, {62, 48}, {80, 68}}));
    // The right hill runs to x 80, past the inner edge at 76, so the hills are clipped to the
    // opening.
    return P::Union(P::Union(frame, P::Intersect(hills, inside)), P::Circle(62, 38, 6));
}

Sdf Camera() {
    const auto body = P::Union(P::RoundedRect(10, 30, 76, 50, 10), P::RoundedRect(32, 20, 32, 16, 4));
    return P::Union(P::Subtract(body, P::Circle(48, 55, 17)), P::Circle(48, 55, 10));
}

Sdf Friends() {
    // All measures scale with the head radius `r`. With r = 12 the head ends at y 42 and the
    // shoulders start at 46.8, reaching up to 25.2 to either side, so the two people's shoulders
    // merge while their heads stay apart.
    const auto person = [](float x, float y, float r) {
        return P::Union(P::Circle(x, y, r), P::Intersect(P::Circle(x, y + 2.9f * r, 2.1f * r),
                                                          P::Polygon({{x - 3 * r, y + 1.4f * r}, {x + 3 * r, y + 1.4f * r},
                                                                      {x + 3 * r, y + 3.5f * r}, {x - 3 * r, y + 3.5f * r}})));
    };
    return P::Union(person(32, 30, 12), person(64, 30, 12));
}

// Four tiles: a list of other games.
Sdf Games() {
    Sdf tiles = P::RoundedRect(15, 15, 30, 30, 8);
    for (const auto& [x, y] : {std::pair{51.f, 15.f}, {15.f, 51.f}, {51.f, 51.f}})
        tiles = P::Union(tiles, P::RoundedRect(x, y, 30, 30, 8));
    return tiles;
}

std::shared_ptr<media::Texture> Glyph(const Sdf& shape) {
    Painter p(IconArt::kSize, IconArt::kSize);
    p.Shape(shape, Paint::Solid(Color{1, 1, 1, 1}));
    return p.Finish();
}

std::shared_ptr<media::Texture> Coin() {
    Painter p(IconArt::kSize, IconArt::kSize);
    p.Shape(P::Circle(M, M + 3, 40), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(P::Circle(M, M, 40), Paint::Solid(Hex(0xE09A1A)));
    // The face is smaller than the rim disc and 2 pixels higher, so the rim shows 1 pixel at the
    // top and 5 at the bottom, which gives the coin thickness.
    p.Shape(P::Circle(M, M - 2, 37), Paint::Vertical(Hex(0xFFE27A), Hex(0xF5B82E), 10, 86));
    p.Shape(P::Ring(P::Circle(M, M - 2, 28), 3), Paint::Solid(Hex(0xE8A524)));
    p.Shape(P::Star(M, M, 18, 8, 5), Paint::Solid(Hex(0xE8A524)));
    return p.Finish();
}
}  // namespace

void IconArt::Register(SpriteRegistry& registry) {
    // The names get the prefix "Icon_" below. The "off" variants reuse the base shape: for
    // MusicOff a stroke of radius 10 is cut from the note before the slash of radius 5 is added,
    // leaving 5 clear pixels on each side.
    const std::pair<const char*, std::function<Sdf()>> glyphs[] = {
        {"Settings", Gear},
        {"Sound", [] { return P::Union(Speaker(), Waves()); }},
        {"SoundOff", [] { return P::Union(Speaker(), Cross(70, M, 12, 4.5f)); }},
        {"Music", Note},
        {"MusicOff", [] { return P::Union(P::Subtract(Note(), P::Capsule({16, 16}, {80, 80}, 10)), Slash()); }},
        {"Vibration", Phone},
        {"Back", [] { return Chevron(-1); }},
        {"Close", [] { return Cross(M, M, 26, 8); }},
        {"Pause", Pause},
        {"Play", Play},
        {"Chat", Bubble},
        {"Smiley", Smiley},
        {"Share", Share},
        {"Star", [] { return P::Star(M, M + 4, 44, 19, 5); }},
        {"Home", House},
        {"Info", Info},
        {"Check", Check},
        {"Plus", Plus},
        {"Lock", Lock},
        {"User", User},
        {"Gift", Gift},
        {"Timer", Timer},
        {"Restart", Restart},
        {"Gallery", Gallery},
        {"Camera", Camera},
        {"Friends", Friends},
        {"Games", Games},
    };
    for (const auto& [name, shape] : glyphs) {
        // The copy lets the registered function own its shape builder; `shape` refers into the
        // local array, which is gone once Register returns.
        auto make = shape;
        registry.Add(std::string("Icon_") + name, [make] { return Glyph(make()); });
    }
    registry.Add("Icon_Coin", Coin);
}

}  // namespace art
