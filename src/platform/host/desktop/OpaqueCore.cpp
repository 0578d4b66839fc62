#include "host/desktop/OpaqueCore.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace host {

OpaqueCore FindOpaqueCore(const media::Texture& texture) {
    const int w = texture.width(), h = texture.height();
    const auto& pixels = texture.pixels();
    if (w <= 0 || h <= 0) return {};
    // Sums of the see-through texels above and left of each corner.
    std::vector<int> sums(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    const auto at = [&](int x, int y) -> int& { return sums[static_cast<std::size_t>(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) +
                               (pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 255);
    const auto clearInset = [&](int k) {
        return at(w - k, h - k) - at(k, h - k) - at(w - k, k) + at(k, k) == 0;
    };
    if (clearInset(0)) return {0, 0, 1, 1, true};
    // The fewer texels inset, the more see-through ones inside: the least
    // clear inset by halving.
    int lo = 1, hi = std::min(w, h) / 2;
    if (hi < lo || !clearInset(hi)) return {};
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (clearInset(mid)) hi = mid;
        else lo = mid + 1;
    }
    const int k = lo + 1;
    if (2 * k >= w || 2 * k >= h) return {};
    return {static_cast<float>(k) / w, static_cast<float>(k) / h, static_cast<float>(w - k) / w,
            static_cast<float>(h - k) / h, false};
}

}  // namespace host
