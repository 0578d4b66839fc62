#pragma once
// A named region of a texture, as images show it. Sprites are shared: an
// image holds a shared pointer, and the art catalogue keeps one per name.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "media/Texture.h"

namespace media {

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture);
    Sprite(std::string name, std::shared_ptr<Texture> texture, engine::Rect region);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // In texture pixels, origin at the top left.
    engine::Rect region() const { return region_; }
    engine::Vector2 size() const { return region_.size(); }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    engine::Rect region_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace media
