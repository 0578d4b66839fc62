/*
 * Every public overload ends in Reduce, which multiplies the quotient by 1, 2, 3 and so on until
 * the product is whole to two decimals; the float forms divide the pair it returns.
 */
#include "frontend/AspectRatio.h"

#include <cmath>

#include "app/Screen.h"
#include "engine/Log.h"

namespace {
// Rounding to nearest with halves to the even neighbour (the default mode).
float RoundTo(float v, float scale) { return std::nearbyint(v * scale) / scale; }
}  // namespace

engine::Vector2 AspectRatio::Reduce(float width, float height) {
    // The comparisons are negated so that NaN is refused as well as zero and negative sizes. The
    // denominator 1 lets Quotient turn this answer into 0.
    if (!(height > 0) || !(width > 0)) {
        engine::LogWarning("aspect ratio of ", width, " x ", height, " is not defined");
        return {0, 1};
    }
    const float r = width / height;
    // A whole multiple to two decimals turns up within 200 steps for any
    // positive size; the bound only guards against float surprises.
    for (int m = 1; m <= 1000; ++m) {
        float v = r * static_cast<float>(m);
        // For 1920 x 1080, r is about 1.7778: m = 1 gives 1.78 against 2, and m = 9 is the first
        // match with 16. Near misses are absorbed, so 2004 x 1000 gives 2:1.
        if (RoundTo(v, 100) == RoundTo(v, 1)) return {RoundTo(v, 100), static_cast<float>(m)};
    }
    return {RoundTo(r, 100), 1};
}

engine::Vector2 AspectRatio::GetAspectRatio() {
    return Reduce(static_cast<float>(app::Screen::width()), static_cast<float>(app::Screen::height()));
}
engine::Vector2 AspectRatio::GetAspectRatio(int x, int y) { return Reduce(static_cast<float>(x), static_cast<float>(y)); }
engine::Vector2 AspectRatio::GetAspectRatio(engine::Vector2 xy) { return Reduce(xy.x, xy.y); }
engine::Vector2 AspectRatio::GetAspectRatio(int x, int y, bool) { return GetAspectRatio(x, y); }
engine::Vector2 AspectRatio::GetAspectRatio(engine::Vector2 xy, bool) { return GetAspectRatio(xy); }
float AspectRatio::GetAspectRatioAsFloat() { return Quotient(GetAspectRatio()); }
float AspectRatio::GetAspectRatioAsFloat(int x, int y) { return Quotient(GetAspectRatio(x, y)); }
float AspectRatio::GetAspectRatioAsFloat(engine::Vector2 xy) { return Quotient(GetAspectRatio(xy)); }
float AspectRatio::GetAspectRatioAsFloat(int x, int y, bool) { return GetAspectRatioAsFloat(x, y); }
float AspectRatio::GetAspectRatioAsFloat(engine::Vector2 xy, bool) { return GetAspectRatioAsFloat(xy); }
