/*
 * Fits the canvas into the output by one scale and a centring offset, which the two conversions
 * apply and undo, flipping y.
 */
#include "host/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

Letterbox::Letterbox(engine::Vector2 canvas, int outputWidth, int outputHeight) : canvas_(canvas) {
    if (canvas.x <= 0 || canvas.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
    // The tighter axis decides: a 1920 by 1080 canvas in 1600 by 1200 gets 0.833, so 1600 by 900
    // with y 150.
    scale_ = std::min(outputWidth / canvas.x, outputHeight / canvas.y);
    width_ = static_cast<int>(std::lround(canvas.x * scale_));
    height_ = static_cast<int>(std::lround(canvas.y * scale_));
    x_ = (outputWidth - width_) / 2;
    y_ = (outputHeight - height_) / 2;
    offsetX_ = static_cast<float>(x_);
    offsetY_ = static_cast<float>(y_);
}

engine::Vector2 Letterbox::CanvasToOutput(engine::Vector2 p) const {
    return {offsetX_ + p.x * scale_, offsetY_ + (canvas_.y - p.y) * scale_};
}

engine::Vector2 Letterbox::OutputToCanvas(engine::Vector2 p) const {
    return {(p.x - offsetX_) / scale_, canvas_.y - (p.y - offsetY_) / scale_};
}

}  // namespace host
