#include "media/Sprite.h"

namespace media {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture)
    : name_(std::move(name)), texture_(std::move(texture)) {
    if (texture_) region_ = {0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, engine::Rect region)
    : name_(std::move(name)), texture_(std::move(texture)), region_(region) {}

}  // namespace media
