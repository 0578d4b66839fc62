#pragma once
// The screen's aspect ratio as a reduced pair (x = numerator, y =
// denominator) or as their quotient: the width over height rounded to the
// first multiple that is a whole number to two decimals (1920 x 1080 gives
// 16:9, 2160 x 1080 gives 2:1). The `debug` arguments are ignored.

#include "engine/Math.h"

class AspectRatio {
public:
    static engine::Vector2 GetAspectRatio();
    static engine::Vector2 GetAspectRatio(int x, int y);
    static engine::Vector2 GetAspectRatio(engine::Vector2 xy);
    static engine::Vector2 GetAspectRatio(int x, int y, bool debug);
    static engine::Vector2 GetAspectRatio(engine::Vector2 xy, bool debug);
    static float GetAspectRatioAsFloat();
    static float GetAspectRatioAsFloat(int x, int y);
    static float GetAspectRatioAsFloat(engine::Vector2 xy);
    static float GetAspectRatioAsFloat(int x, int y, bool debug);
    static float GetAspectRatioAsFloat(engine::Vector2 xy, bool debug);

private:
    static engine::Vector2 Reduce(float width, float height);
    static float Quotient(engine::Vector2 pair) { return pair.x / pair.y; }
};
