#include "host/desktop/VisibleTexels.h"

#include <algorithm>
#include <cstddef>

namespace host {

SDL_Rect VisibleTexels(const media::Texture& texture, SDL_Rect region) {
    const int w = texture.width(), h = texture.height();
    // A sample at texel coordinate p blends the texels whose centres lie
    // within one texel of it: from region.x - 1 to the region's end.
    const int x0 = std::max(0, region.x - 1), x1 = std::min(w, region.x + region.w + 1);
    const int y0 = std::max(0, region.y - 1), y1 = std::min(h, region.y + region.h + 1);
    int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
    const auto& pixels = texture.pixels();
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        for (int x = x0; x < x1; ++x)
            if (pixels[(row + x) * 4 + 3] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < left) return {region.x, region.y, 0, 0};
    // Texel i reaches samples in (i - 0.5, i + 1.5).
    SDL_Rect reach{left - 1, top - 1, right - left + 3, bottom - top + 3};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&reach, &region, &visible)) return {region.x, region.y, 0, 0};
    return visible;
}

}  // namespace host
