/*
 * Builds sprites whose border is fitted to their region once, at construction, so code that slices
 * them can rely on borders that do not overlap.
 */
#include "media/Sprite.h"

#include <algorithm>

namespace media {
namespace {
// A border never reaches past the region's middle.
SpriteBorder Fit(SpriteBorder b, engine::Rect region) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const auto clamp = [](float v, float limit) { return std::clamp(v, 0.f, std::max(0.f, limit)); };
    // Left goes first and right gets what remains: in a region 10 wide, 8 and 5 become 8 and 2.
    b.left = clamp(b.left, region.width);
    b.right = clamp(b.right, region.width - b.left);
    b.bottom = clamp(b.bottom, region.height);
    b.top = clamp(b.top, region.height - b.bottom);
    return b;
}

engine::Rect Whole(const std::shared_ptr<Texture>& texture) {
    if (!texture) return {};
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}
}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteBorder border)
    : Sprite(std::move(name), texture, Whole(texture), border) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, engine::Rect region, SpriteBorder border)
    : name_(std::move(name)), texture_(std::move(texture)), region_(region), border_(Fit(border, region)) {}

}  // namespace media
