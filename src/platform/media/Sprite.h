#pragma once
// A named region of a texture, as images show it. Sprites are shared: an
// image holds a shared pointer, and the art catalogue keeps one per name.
//
// The border (left, bottom, right, top, in texture pixels) marks the frame
// that a sliced image keeps at its size while it stretches the edges between
// and the centre; a sprite without one has all four at 0.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "media/Texture.h"

namespace media {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteBorder border = {});
    Sprite(std::string name, std::shared_ptr<Texture> texture, engine::Rect region, SpriteBorder border = {});

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // In texture pixels, origin at the top left.
    engine::Rect region() const { return region_; }
    engine::Vector2 size() const { return region_.size(); }
    const SpriteBorder& border() const { return border_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    engine::Rect region_;
    SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace media
