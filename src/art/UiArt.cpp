/*
 * Paints the interface pictures by stacking shapes from back to front, usually a shadow, a darker
 * body and a lighter face, so that what a later shape leaves uncovered shows as edge or lip.
 * Coordinates are pixels with y growing downwards. Register binds each picture to its name with
 * its colours and sizes, and the drawing runs later, on request. Pictures that get stretched are
 * added with a border measured from the shape's own coordinates, so a change of inset, radius or
 * shadow means checking the border too.
 */
#include "art/UiArt.h"

#include <cmath>

#include "art/Palette.h"

namespace art {
namespace {
struct Named {
    const char* name;
    Color color;
};
const std::vector<Named>& ButtonColors() {
    static const std::vector<Named> colors{
        {"Green", Hex(0x3CC46B)}, {"Blue", Hex(0x3B9BF5)}, {"Red", Hex(0xF0505A)},
        {"Yellow", Hex(0xFFC83D)}, {"Orange", Hex(0xFF8A3D)}, {"Gray", Hex(0x9AA3AF)},
    };
    return colors;
}

// A raised pill: a darker lip below, a gradient face, a soft gloss on top.
std::shared_ptr<media::Texture> Button(Color color, float w, float h, float radius) {
    Painter p(static_cast<int>(w), static_cast<int>(h));
    // For a height of 112 the lip is about 9 pixels: the body ends at y 109 and the face,
    // shortened by the lip, at about y 100.
    const float lip = h * 0.08f;
    p.Shape(Painter::RoundedRect(2, 4, w - 4, h - 6, radius), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(Painter::RoundedRect(2, 2, w - 4, h - 5, radius), Paint::Solid(Shade(color, 0.3f)));
    p.Shape(Painter::RoundedRect(2, 2, w - 4, h - 5 - lip, radius),
            Paint::Vertical(Shade(color, -0.2f), color, 2, h - lip));
    // The gloss is inset by 8 percent on both sides and covers 38 percent of the face's height,
    // fading towards its lower end.
    p.Shape(Painter::RoundedRect(w * 0.08f, 6, w * 0.84f, (h - lip) * 0.38f, radius * 0.7f),
            Paint::Vertical(Color{1, 1, 1, 0.4f}, Color{1, 1, 1, 0.05f}, 6, h * 0.45f));
    return p.Finish();
}

std::shared_ptr<media::Texture> Panel(Color face, Color edge) {
    const float s = 256;
    Painter p(256, 256);
    p.Shape(Painter::RoundedRect(8, 12, s - 16, s - 18, 30), Paint::Solid(Palette::Shadow()), 10);
    p.Shape(Painter::RoundedRect(8, 6, s - 16, s - 16, 30), Paint::Solid(edge));
    // Inset by 4 pixels with the radius 4 smaller as well, which keeps the edge equally wide round
    // the corners. The face lies over the whole edge shape, so a translucent face lets the edge
    // colour through.
    p.Shape(Painter::RoundedRect(12, 10, s - 24, s - 24, 26), Paint::Solid(face));
    return p.Finish();
}

std::shared_ptr<media::Texture> Header() {
    Painter p(512, 112);
    p.Shape(Painter::RoundedRect(4, 8, 504, 100, 40), Paint::Solid(Palette::Shadow()), 6);
    p.Shape(Painter::RoundedRect(4, 4, 504, 96, 40), Paint::Solid(Hex(0x5B3FD0)));
    // Eight pixels shorter than the shape beneath, which leaves that much of the dark lip showing.
    p.Shape(Painter::RoundedRect(4, 4, 504, 88, 40), Paint::Vertical(Hex(0x8A6CFF), Hex(0x6A4DE8), 4, 92));
    return p.Finish();
}

// A soft glowing frame: the light that marks the corner whose turn it is.
std::shared_ptr<media::Texture> Highlighter(Color color) {
    const float s = 384;
    Painter p(384, 384);
    // The inset of 14 pixels leaves room inside the picture for the glow outside the frame.
    auto frame = Painter::RoundedRect(14, 14, s - 28, s - 28, 34);
    p.Shape(Painter::Ring(frame, 8), Paint::Solid(color.WithAlpha(0.55f)), 16);
    p.Shape(Painter::Ring(frame, 4), Paint::Solid(Shade(color, -0.5f)));
    return p.Finish();
}

std::shared_ptr<media::Texture> Toggle(bool on) {
    Painter p(160, 88);
    p.Shape(Painter::RoundedRect(4, 8, 152, 72, 36), Paint::Solid(on ? Hex(0x3CC46B) : Hex(0xC5CBD3)));
    p.Shape(Painter::RoundedRect(4, 8, 152, 66, 36),
            Paint::Vertical(on ? Hex(0x57D683) : Hex(0xD6DBE1), on ? Hex(0x3CC46B) : Hex(0xC5CBD3), 8, 80));
    // Both positions lie 36 pixels from the middle of the picture, x 80, so the knob sits equally
    // far from either end.
    const float knob = on ? 116 : 44;
    p.Shape(Painter::Circle(knob, 46, 30), Paint::Solid(Palette::Shadow()), 4);
    p.Shape(Painter::Circle(knob, 43, 29), Paint::Vertical(Color{1, 1, 1, 1}, Hex(0xE6E9EE), 14, 72));
    return p.Finish();
}

// A speech bubble with its tail at the bottom left.
std::shared_ptr<media::Texture> Bubble() {
    Painter p(256, 160);
    // The tail's top edge at y 110 reaches 16 pixels into the body, which ends at y 126, so the
    // union has no seam.
    auto shape = Painter::Union(Painter::RoundedRect(6, 6, 244, 120, 34), Painter::Polygon({{34, 110}, {80, 110}, {26, 152}}));
    p.Shape(Painter::Offset(shape, 0, 3), Paint::Solid(Palette::Shadow()), 4);
    p.Shape(shape, Paint::Solid(Color{1, 1, 1, 1}));
    return p.Finish();
}

std::shared_ptr<media::Texture> Checkbox(bool on) {
    Painter p(80, 80);
    p.Shape(Painter::RoundedRect(6, 8, 68, 68, 16), Paint::Solid(Palette::Shadow()), 3);
    p.Shape(Painter::RoundedRect(6, 6, 68, 68, 16), Paint::Solid(on ? Hex(0x3CC46B) : Color{1, 1, 1, 1}));
    // The unchecked box is white and needs an outline to stand out on a light panel.
    if (!on) p.Shape(Painter::Ring(Painter::RoundedRect(6, 6, 68, 68, 16), 2.5f), Paint::Solid(Hex(0xB8BEC8)));
    // The two strokes of the tick share the point (35, 54), and the union paints them as one
    // shape.
    if (on)
        p.Shape(Painter::Union(Painter::Capsule({22, 41}, {35, 54}, 5), Painter::Capsule({35, 54}, {58, 28}, 5)),
                Paint::Solid(Color{1, 1, 1, 1}));
    return p.Finish();
}

// The menus' backdrop: a deep violet to blue gradient with large soft
// circles.
std::shared_ptr<media::Texture> Background() {
    Painter p(540, 960);
    // A shape is a function of the position that is negative inside; -1000 everywhere fills the
    // whole picture.
    p.Shape([](float, float) { return -1000.f; }, Paint::Vertical(Hex(0x6F4BE0), Hex(0x2C8CE8), 0, 960));
    // Several circles reach past the picture, such as the second, whose right side would end at x
    // 650 of 540, and are cut off by its edge.
    const struct {
        float x, y, r;
    } bubbles[] = {{60, 120, 140}, {470, 300, 180}, {120, 620, 110}, {440, 860, 160}, {300, 520, 60}};
    for (const auto& b : bubbles) p.Shape(Painter::Circle(b.x, b.y, b.r), Paint::Solid(Color{1, 1, 1, 0.07f}), 2);
    return p.Finish();
}

// The frames that sliced images keep (left, bottom, right, top): each takes
// in a rounded corner with its edge, lip and shadow.
constexpr media::SpriteBorder kButtonBorder{48, 50, 48, 46};
constexpr media::SpriteBorder kPanelBorder{40, 46, 40, 40};
constexpr media::SpriteBorder kHeaderBorder{48, 52, 48, 44};
// The frame's corner ends 48 pixels in (14 of inset and 34 of radius); the other 16 make room for
// the glow.
constexpr media::SpriteBorder kHighlighterBorder{64, 64, 64, 64};
// Wider on the left than on the right to hold the tail, which reaches x 80; stretching it would
// distort it.
constexpr media::SpriteBorder kBubbleBorder{84, 52, 42, 42};
constexpr media::SpriteBorder kFrameBorder{40, 40, 40, 40};
}  // namespace

void UiArt::Register(SpriteRegistry& registry) {
    for (const auto& [name, color] : ButtonColors()) {
        // The drawing runs long after this loop, so it captures its own copy of the colour.
        const Color c = color;
        // The corner ends 46 pixels from the left (2 of inset and 44 of radius), inside the border
        // of 48.
        registry.Add(std::string("Button_") + name, [c] { return Button(c, 320, 112, 44); }, kButtonBorder);
        // Nearly a circle, with no straight middle worth stretching, so it is added without a
        // border.
        registry.Add(std::string("Button_Round_") + name, [c] { return Button(c, 128, 128, 60); });
    }
    registry.Add("Panel", [] { return Panel(Palette::Paper(), Hex(0xDCE1E8)); }, kPanelBorder);
    registry.Add("Panel_Dark", [] { return Panel(Color{0.12f, 0.14f, 0.22f, 0.92f}, Color{0.3f, 0.34f, 0.46f, 0.95f}); },
                 kPanelBorder);
    registry.Add("Panel_Header", Header, kHeaderBorder);
    registry.Add("Highlighter", [] { return Highlighter(Color{1, 1, 1, 1}); }, kHighlighterBorder);
    for (const auto& seat : Palette::Seats()) {
        const Color c = seat.base;
        registry.Add(std::string("Highlighter_") + seat.name, [c] { return Highlighter(c); }, kHighlighterBorder);
    }
    registry.Add("Toggle_On", [] { return Toggle(true); });
    registry.Add("Toggle_Off", [] { return Toggle(false); });
    registry.Add("Checkbox_On", [] { return Checkbox(true); });
    registry.Add("Checkbox_Off", [] { return Checkbox(false); });
    // Drawings without parameters are registered directly, with no lambda around them.
    registry.Add("Background", Background);
    registry.Add("Bubble", Bubble, kBubbleBorder);
    // A white rounded outline that marks the chosen field (tinted).
    registry.Add(
        "Frame_Ring",
        [] {
            Painter p(128, 128);
            p.Shape(Painter::Ring(Painter::RoundedRect(8, 8, 112, 112, 30), 5), Paint::Solid(Color{1, 1, 1, 1}));
            return p.Finish();
        },
        kFrameBorder);
    // Both dots use a picture of 32 by 32, so swapping one for the other changes the dot but not
    // the space it takes.
    registry.Add("Dot_Selected", [] {
        Painter p(32, 32);
        p.Shape(Painter::Circle(16, 16, 14), Paint::Solid(Color{1, 1, 1, 1}));
        return p.Finish();
    });
    registry.Add("Dot_Unselected", [] {
        Painter p(32, 32);
        p.Shape(Painter::Circle(16, 16, 11), Paint::Solid(Color{1, 1, 1, 0.45f}));
        return p.Finish();
    });
    // A white ring for round clocks and loading spinners (a radial fill cuts it).
    registry.Add("Ring", [] {
        Painter p(128, 128);
        p.Shape(Painter::Ring(Painter::Circle(64, 64, 54), 8), Paint::Solid(Color{1, 1, 1, 1}));
        return p.Finish();
    });
    // One flat colour, so a few pixels are enough for any size it is stretched to.
    registry.Add("White", [] {
        Painter p(8, 8);
        p.Shape([](float, float) { return -1000.f; }, Paint::Solid(Color{1, 1, 1, 1}));
        return p.Finish();
    });
    registry.Add("Circle", [] {
        Painter p(128, 128);
        // A radius of 63 in a half width of 64 leaves one pixel for the smoothed edge.
        p.Shape(Painter::Circle(64, 64, 63), Paint::Solid(Color{1, 1, 1, 1}));
        return p.Finish();
    });
}

}  // namespace art
