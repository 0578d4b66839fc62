#pragma once
// Scaled copies of textures. Both return a new texture and leave the source
// alone; a source without pixels or a size below 1 gives an empty texture.

#include <memory>

#include "media/Texture.h"

namespace media {

class TextureScaling {
public:
    // Every target pixel takes the source pixel under its centre.
    static std::shared_ptr<Texture> ResizeNearest(const Texture& source, int width, int height);
    // A centred crop to the target's aspect ratio, resampled bilinearly; with
    // a square target this is the square crop of a photo. An odd excess
    // loses its extra column on the right and its extra row at the top.
    static std::shared_ptr<Texture> ResampleAndCrop(const Texture& source, int width, int height);
};

}  // namespace media
