#include "art/DiceArt.h"

#include "art/Palette.h"

namespace art {
namespace {
constexpr int kSize = 128;

// Pip places on a 3 x 3 grid (-1, 0, 1), per face value.
struct Pip {
    int x, y;
};
const std::vector<Pip>& Pips(int value) {
    static const std::vector<Pip> faces[6] = {
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    return faces[(value - 1) % 6];
}

// A white die with pips in the seat colour, on a soft shadow; `angle` turns
// it (the rolling frames), `blur` softens it.
std::shared_ptr<media::Texture> Die(Color seat, int value, float angle, float blur) {
    Painter p(kSize, kSize);
    const float c = kSize / 2.f, half = 46, step = 25;
    auto body = Painter::Rotate(Painter::RoundedRect(c - half, c - half, 2 * half, 2 * half, 22), c, c, angle);
    p.Shape(Painter::Offset(body, 0, 5), Paint::Solid(Palette::Shadow()), 6 + blur);
    p.Shape(body, Paint::Solid(Shade(seat, 0.3f)), 1 + blur);
    auto top = Painter::Rotate(Painter::RoundedRect(c - half + 4, c - half + 3, 2 * half - 8, 2 * half - 10, 19), c, c,
                               angle);
    p.Shape(top, Paint::Vertical(Color{1, 1, 1, 1}, Hex(0xE8ECF2), c - half, c + half), 1 + blur);
    // Light colours need darker pips to read on the white face.
    const float light = 0.3f * seat.r + 0.59f * seat.g + 0.11f * seat.b;
    const Color pip = Shade(seat, light > 0.7f ? 0.3f : 0.1f);
    for (const Pip& d : Pips(value)) {
        const float r = value == 1 ? 15.f : 10.5f;
        auto dot = Painter::Rotate(Painter::Circle(c + d.x * step, c - 2 + d.y * step, r), c, c, angle);
        p.Shape(dot, Paint::Vertical(Shade(pip, 0.25f), pip, c - half, c + half), 1 + blur);
    }
    return p.Finish();
}
}  // namespace

void DiceArt::Register(SpriteRegistry& registry) {
    // A die of no seat: the mark over a seat's last throws.
    registry.Add("Dice_Plain", [] { return Die(Palette::Ink(), 6, 0, 0); });
    for (const auto& seat : Palette::Seats()) {
        const Color c = seat.base;
        const std::string name = seat.name;
        for (int v = 1; v <= 6; ++v)
            registry.Add("Dice_" + name + "_" + std::to_string(v), [c, v] { return Die(c, v, 0, 0); });
        // A tumble: faces change while the die turns a full circle.
        for (int f = 1; f <= kRollFrames; ++f)
            registry.Add("DiceRoll_" + name + "_" + std::to_string(f), [c, f] {
                return Die(c, (f * 5) % 6 + 1, f * 360.f / kRollFrames - 20, f % 2 ? 1.5f : 0.5f);
            });
    }
}

}  // namespace art
