#pragma once
// PNG pictures to and from textures (RGBA, rows from the top). Bad input
// never crashes: decoding gives null and logs why.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Texture.h"

namespace media {

class PngCodec {
public:
    // Empty for a texture without pixels.
    static std::vector<std::uint8_t> Encode(const Texture& texture);
    // Null when the bytes are not a picture stb can read.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes);

    // Whole files; false / null (and logged) on failure.
    static bool WriteFile(const Texture& texture, const std::string& path);
    static std::shared_ptr<Texture> ReadFile(const std::string& path);
};

}  // namespace media
