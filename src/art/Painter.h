#pragma once
// A small anti-aliased rasteriser for the procedural art. Shapes are signed
// distance functions (negative inside, in pixels); each is filled with a paint
// and composited source-over. Coordinates are texture pixels, origin at the
// top left, y down. `softness` widens the edge: 1 is a crisp anti-aliased
// edge, larger values give glows and soft shadows.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "media/Texture.h"

namespace art {

using engine::Color;
using engine::Vector2;

// A solid colour or a linear gradient from `from` (at p0) to `to` (at p1).
struct Paint {
    Color from, to;
    Vector2 p0, p1;
    static Paint Solid(Color c) { return {c, c, {0, 0}, {0, 1}}; }
    static Paint Vertical(Color top, Color bottom, float y0, float y1) { return {top, bottom, {0, y0}, {0, y1}}; }
    Color At(float x, float y) const;
};

using Sdf = std::function<float(float x, float y)>;

class Painter {
public:
    Painter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // `area` limits the work to a part of the picture (in pixels); the
    // default is all of it.
    void Shape(const Sdf& sdf, const Paint& paint, float softness = 1, engine::Rect area = {});
    // Centred on (cx, cy), `size` pixels from baseline to cap height roughly;
    // bold sans. Nothing is drawn when no font file is found.
    void Text(std::string_view text, float cx, float cy, float size, const Paint& paint);

    std::shared_ptr<media::Texture> Finish() const;

    // ---- distance functions ----
    static Sdf Circle(float cx, float cy, float r);
    static Sdf RoundedRect(float x, float y, float w, float h, float radius);
    static Sdf Capsule(Vector2 a, Vector2 b, float r);
    // A closed polygon, either winding.
    static Sdf Polygon(std::vector<Vector2> points);
    // `points` tips between radii `outer` and `inner`, the first one up.
    static Sdf Star(float cx, float cy, float outer, float inner, int points);
    static Sdf Ring(Sdf shape, float halfWidth);  // the outline of a shape
    static Sdf Union(Sdf a, Sdf b);
    static Sdf Subtract(Sdf a, Sdf b);
    static Sdf Intersect(Sdf a, Sdf b);
    // The shape turned by `degrees` (clockwise on screen) around (cx, cy).
    static Sdf Rotate(Sdf shape, float cx, float cy, float degrees);
    static Sdf Offset(Sdf shape, float dx, float dy);

private:
    // Premultiplied RGBA floats.
    void Blend(int x, int y, Color c, float coverage);
    int width_, height_;
    std::vector<float> pixels_;
};

// Colour helpers.
Color Shade(Color c, float amount);  // towards black (amount > 0) or white (< 0)
Color Hex(unsigned rgb, float alpha = 1);

}  // namespace art
