#pragma once
// PNG pictures to and from textures (RGBA, rows from the top); JPEG
// pictures (gallery and camera) are read too. Bad input never crashes:
// decoding gives null and logs why, also for a file over kMaxFileBytes or a
// picture over kMaxSide pixels a side, which its header tells before
// anything is decoded.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Texture.h"

namespace media {

class PngCodec {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxSide = 8192;

    // Empty for a texture without pixels. Without alpha the picture is
    // written as 24-bit colour.
    static std::vector<std::uint8_t> Encode(const Texture& texture, bool withAlpha = true);
    // Null when the bytes are not a PNG or JPEG picture within the limits;
    // pictures from other players' uploads take tighter ones.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes, int maxSide);

    // Whole files; false / null (and logged) on failure.
    static bool WriteFile(const Texture& texture, const std::string& path, bool withAlpha = true);
    static std::shared_ptr<Texture> ReadFile(const std::string& path);
};

}  // namespace media
