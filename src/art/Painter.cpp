/*
 * Rasterises distance functions and text into a float canvas and converts the result to an 8-bit
 * texture. Shape turns distance into coverage and Text takes coverage from font bitmaps; both get
 * a colour from Paint and go through Blend. The canvas holds premultiplied colour until Finish
 * divides the alpha out again. The shape builders return closures that own copies of their inputs,
 * so they can be nested freely and kept after the building function returns.
 */
#include "art/Painter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace art {
namespace {
using engine::math::Clamp01;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// The bold sans of the system's font package, read once per process.
struct Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
};

const Font& BoldFont() {
    static Font font;
    static std::once_flag once;
    // A failed search is remembered too: `ok` stays false, the warning is logged once and the
    // files are not tried again.
    std::call_once(once, [] {
        for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"}) {
            std::ifstream file(path, std::ios::binary);
            if (!file) continue;
            font.data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            font.ok = stbtt_InitFont(&font.info, font.data.data(), 0) != 0;
            if (font.ok) return;
        }
        engine::LogWarning("art: no DejaVu Sans Bold font found; pictures are drawn without letters");
    });
    return font;
}
}  // namespace

Color Paint::At(float x, float y) const {
    if (from == to) return from;
    const Vector2 d = p1 - p0;
    const float len2 = Dot(d, d);
    // Projects the point onto the line p0 to p1. For a vertical gradient from y 10 to 110, y 60
    // gives t = 0.5. Points beyond the ends keep the end colours, and p0 equal to p1 gives `from`.
    const float t = len2 > 0 ? Clamp01(Dot(Vector2{x, y} - p0, d) / len2) : 0;
    return engine::math::Lerp(from, to, t);
}

Painter::Painter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.f) {}

// Source-over with a straight colour `c` on a premultiplied canvas. Half-covered opaque white on
// an empty pixel stores 0.5 in all four channels; a second time gives 0.75. The position is not
// checked here, so callers must stay inside the canvas.
void Painter::Blend(int x, int y, Color c, float coverage) {
    float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float a = c.a * coverage;
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Painter::Shape(const Sdf& sdf, const Paint& paint, float softness, engine::Rect area) {
    int x0 = 0, y0 = 0, x1 = width_, y1 = height_;
    // An area without width or height means the whole canvas. Otherwise it is widened to whole
    // pixels and clipped, which Blend relies on.
    if (area.width > 0 && area.height > 0) {
        x0 = std::max(0, static_cast<int>(std::floor(area.x)));
        y0 = std::max(0, static_cast<int>(std::floor(area.y)));
        x1 = std::min(width_, static_cast<int>(std::ceil(area.x + area.width)));
        y1 = std::min(height_, static_cast<int>(std::ceil(area.y + area.height)));
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Distances are taken at pixel centres. On the outline coverage is 0.5; with softness
            // 4 it falls from full at 2 pixels inside to none at 2 pixels outside. `softness` must
            // be above zero, as it is a divisor.
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = Clamp01(0.5f - sdf(px, py) / softness);
            if (coverage > 0) Blend(x, y, paint.At(px, py), coverage);
        }
}

void Painter::Text(std::string_view text, float cx, float cy, float size, const Paint& paint) {
    const Font& font = BoldFont();
    if (!font.ok || text.empty()) return;
    // `size` is the cap height; DejaVu's capitals are about 0.73 em.
    const float scale = stbtt_ScaleForPixelHeight(&font.info, size / 0.73f);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    // The first pass measures the line to find its left end. It has to add the same advances and
    // kerning as the drawing pass, or the text would be off centre. Each byte counts as one code
    // point.
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(&font.info, static_cast<unsigned char>(text[i]), &advance, &lsb);
        width += advance * scale;
        if (i + 1 < text.size())
            width += scale * stbtt_GetCodepointKernAdvance(&font.info, static_cast<unsigned char>(text[i]),
                                                           static_cast<unsigned char>(text[i + 1]));
    }
    float penX = cx - width / 2;
    const float baseline = cy + size / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int cp = static_cast<unsigned char>(text[i]);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The pen's fraction goes into the glyph bitmap and its whole part into `ox`: at penX 10.3
        // the glyph is rendered shifted by 0.3 and placed from column 10. This keeps letter
        // spacing even.
        const float shiftX = penX - std::floor(penX);
        unsigned char* bitmap = stbtt_GetCodepointBitmapSubpixel(&font.info, scale, scale, shiftX, 0, cp, &w, &h,
                                                                 &xoff, &yoff);
        const int ox = static_cast<int>(std::floor(penX)) + xoff;
        const int oy = static_cast<int>(std::lround(baseline)) + yoff;
        for (int gy = 0; gy < h; ++gy)
            for (int gx = 0; gx < w; ++gx) {
                const int x = ox + gx, y = oy + gy;
                const float coverage = bitmap[gy * w + gx] / 255.f;
                // Glyphs may reach over the canvas edge, so each pixel is checked before Blend.
                if (coverage > 0 && x >= 0 && y >= 0 && x < width_ && y < height_)
                    Blend(x, y, paint.At(x + 0.5f, y + 0.5f), coverage);
            }
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance, lsb;
        stbtt_GetCodepointHMetrics(&font.info, cp, &advance, &lsb);
        penX += advance * scale;
        if (i + 1 < text.size())
            penX += scale * stbtt_GetCodepointKernAdvance(&font.info, cp, static_cast<unsigned char>(text[i + 1]));
    }
}

std::shared_ptr<media::Texture> Painter::Finish() const {
    auto texture = std::make_shared<media::Texture>(width_, height_);
    auto& out = texture->pixels();
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        // Dividing by alpha restores the straight colour; empty pixels become 0 instead of
        // dividing by zero. A stored 0.5 at alpha 0.5 becomes 255 with alpha 128.
        const float a = pixels_[i + 3];
        for (int c = 0; c < 3; ++c)
            out[i + c] = static_cast<std::uint8_t>(std::lround(Clamp01(a > 0 ? pixels_[i + c] / a : 0) * 255));
        out[i + 3] = static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255));
    }
    texture->MarkChanged();
    return texture;
}

// ---- distance functions ----

Sdf Painter::Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Painter::RoundedRect(float x, float y, float w, float h, float radius) {
    const float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
    // The radius is held to half the shorter side, so an 8 by 60 box asked for radius 10 gets 4.
    radius = std::min({radius, hx, hy});
    return [=](float px, float py) {
        // Measures from the box shrunk by the radius. For a 20 by 20 box with radius 4, a point 13
        // right of the centre has qx 7 and qy -6, giving 7 - 4 = 3 pixels outside.
        const float qx = std::fabs(px - cx) - hx + radius, qy = std::fabs(py - cy) - hy + radius;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Sdf Painter::Capsule(Vector2 a, Vector2 b, float r) {
    return [=](float x, float y) {
        const Vector2 pa = Vector2{x, y} - a, ba = b - a;
        const float len2 = Dot(ba, ba);
        // The nearest point on the segment, held between its ends, which makes the caps round.
        // Equal ends give a circle.
        const float t = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
        return (pa - ba * t).Length() - r;
    };
}

Sdf Painter::Polygon(std::vector<Vector2> pts) {
    return [pts = std::move(pts)](float x, float y) {
        const Vector2 p{x, y};
        float d = 1e9f;
        bool inside = false;
        // Each edge joins a point to the one before it, starting with the last, so the outline
        // closes itself. `d` stays squared until the end to take a single root.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vector2 e = pts[j] - pts[i], w = p - pts[i];
            const float len2 = Dot(e, e);
            const Vector2 b = w - e * (len2 > 0 ? Clamp01(Dot(w, e) / len2) : 0);
            d = std::min(d, Dot(b, b));
            // Counts the edges crossed to the right of the point; an odd count means inside. The
            // first test skips horizontal edges, so the division below cannot be by zero.
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return (inside ? -1.f : 1.f) * std::sqrt(d);
    };
}

Sdf Painter::Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is up because y grows downwards. Five points make ten
        // corners, 36 degrees apart.
        const float angle = engine::math::Pi * i / points - engine::math::Pi / 2;
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return Polygon(std::move(pts));
}

Sdf Painter::Ring(Sdf shape, float halfWidth) {
    return [=](float x, float y) { return std::fabs(shape(x, y)) - halfWidth; };
}

Sdf Painter::Union(Sdf a, Sdf b) {
    // The smaller distance wins. Inside overlapping shapes the depth can come out too small, which
    // matters only for wide softness.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Painter::Subtract(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Painter::Intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Painter::Rotate(Sdf shape, float cx, float cy, float degrees) {
    // Turns the sample point the opposite way instead of the shape, hence the minus. At 90 degrees
    // a point right of the centre reads what lay above it, so the shape turns clockwise.
    const float rad = -degrees * engine::math::Pi / 180, c = std::cos(rad), s = std::sin(rad);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return shape(cx + c * dx - s * dy, cy + s * dx + c * dy);
    };
}

Sdf Painter::Offset(Sdf shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

// 0.25 keeps 75% of each channel; -0.35 moves each channel 35% of the way to white. Alpha is
// unchanged.
Color Shade(Color c, float amount) {
    if (amount >= 0) return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
    const float t = -amount;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

}  // namespace art
