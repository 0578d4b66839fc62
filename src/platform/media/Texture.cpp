/*
 * Reads and writes pixels of a picture held as one byte array, converting between float colours
 * and bytes. Changes made here raise the revision counter.
 */
#include "media/Texture.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {
// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(engine::math::Clamp01(v) * 255.f)); }
}  // namespace

engine::Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Clear();
    // Widening y first keeps large pictures from overflowing int. With width 10, pixel (3, 2)
    // starts at byte 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++revision_;
}

void Texture::Fill(engine::Color c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
    ++revision_;
}

}  // namespace media
