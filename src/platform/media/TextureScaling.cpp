/*
 * Builds a new texture of the requested size by walking its pixels and working back to the source
 * position each one comes from. One way copies a single source pixel, the other blends up to four
 * neighbours after choosing a centred crop. Both share the size check and write straight into the
 * new texture's bytes.
 */
#include "media/TextureScaling.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {
// Zero sizes are turned away here because both methods divide by them.
bool Usable(const Texture& source, int width, int height) {
    return source.width() > 0 && source.height() > 0 && width > 0 && height > 0;
}
}  // namespace

std::shared_ptr<Texture> TextureScaling::ResizeNearest(const Texture& source, int width, int height) {
    if (!Usable(source, width, height)) return std::make_shared<Texture>();
    auto out = std::make_shared<Texture>(width, height);
    const auto& src = source.pixels();
    auto& dst = out->pixels();
    for (int y = 0; y < height; ++y) {
        // The half picks the middle of the target row: shrinking 4 rows to 2 reads rows 1 and 3.
        // The min keeps the index on the last row.
        const int sy = std::min(source.height() - 1, static_cast<int>((y + 0.5) * source.height() / height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(source.width() - 1, static_cast<int>((x + 0.5) * source.width() / width));
            std::copy_n(&src[(static_cast<std::size_t>(sy) * source.width() + sx) * 4], 4,
                        &dst[(static_cast<std::size_t>(y) * width + x) * 4]);
        }
    }
    // Writing through pixels() leaves the revision as it was, so the change is announced by hand.
    out->MarkChanged();
    return out;
}

std::shared_ptr<Texture> TextureScaling::ResampleAndCrop(const Texture& source, int width, int height) {
    if (!Usable(source, width, height)) return std::make_shared<Texture>();
    const int w = source.width(), h = source.height();
    const float sourceAspect = static_cast<float>(w) / h;
    const float targetAspect = static_cast<float>(width) / height;
    float factor;
    int xOffset = 0, yOffset = 0;
    // A source wider than the target keeps its full height and loses columns: 200x100 into 50x50
    // gives factor 0.5 and xOffset 50.
    if (sourceAspect > targetAspect) {
        factor = static_cast<float>(height) / h;
        xOffset = static_cast<int>((w - h * targetAspect) * 0.5f);
    } else {
        // Otherwise the full width stays and rows go: 100x103 into 50x50 gives excess 3 and
        // yOffset 2.
        factor = static_cast<float>(width) / w;
        // Rows count from the top: the odd row of an odd excess comes off the top.
        const int excess = static_cast<int>(h - w / targetAspect);
        yOffset = excess - excess / 2;
    }
    auto out = std::make_shared<Texture>(width, height);
    const auto& src = source.pixels();
    auto& dst = out->pixels();
    auto at = [&](int x, int y, int channel) {
        return src[(static_cast<std::size_t>(y) * w + x) * 4 + channel] / 255.f;
    };
    for (int y = 0; y < height; ++y) {
        // Dividing by the factor turns a target row into a source row. The clamp also keeps the
        // rounded-up neighbour y1 inside the picture.
        const float py = std::clamp(yOffset + y / factor, 0.f, static_cast<float>(h - 1));
        const int y0 = static_cast<int>(std::floor(py)), y1 = static_cast<int>(std::ceil(py));
        const float fy = py - y0;
        for (int x = 0; x < width; ++x) {
            const float px = std::clamp(xOffset + x / factor, 0.f, static_cast<float>(w - 1));
            const int x0 = static_cast<int>(std::floor(px)), x1 = static_cast<int>(std::ceil(px));
            const float fx = px - x0;
            for (int c = 0; c < 4; ++c) {
                const float left = engine::math::Lerp(at(x0, y0, c), at(x0, y1, c), fy);
                const float right = engine::math::Lerp(at(x1, y0, c), at(x1, y1, c), fy);
                dst[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
                    static_cast<std::uint8_t>(engine::math::Lerp(left, right, fx) * 255.f);
            }
        }
    }
    out->MarkChanged();
    return out;
}

}  // namespace media
