#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace media {

class Texture : public engine::Object {
public:
    Texture() = default;
    Texture(int width, int height) : width_(width), height_(height), pixels_(Size(width, height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    engine::Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, engine::Color c);
    void Fill(engine::Color c);

    // Bumped by every change, so that a renderer can tell when to upload again.
    std::uint64_t revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

private:
    static std::size_t Size(int w, int h) { return static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) * 4; }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 0;
};

}  // namespace media
