#pragma once
// The canvas (the reference resolution, origin bottom left, y up) scaled
// uniformly into the window's drawable pixels (origin top left, y down) and
// centred, with bars where the shapes differ.

#include "engine/Math.h"

namespace host {

class Letterbox {
public:
    Letterbox() = default;
    Letterbox(engine::Vector2 canvas, int outputWidth, int outputHeight);

    float scale() const { return scale_; }
    engine::Vector2 canvas() const { return canvas_; }
    // The canvas area in output pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    engine::Vector2 CanvasToOutput(engine::Vector2 p) const;
    engine::Vector2 OutputToCanvas(engine::Vector2 p) const;

    bool operator==(const Letterbox&) const = default;

private:
    engine::Vector2 canvas_{1, 1};
    float scale_ = 1;
    float offsetX_ = 0, offsetY_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace host
