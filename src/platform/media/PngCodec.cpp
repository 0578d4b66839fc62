/*
 * Converts between textures and picture files in memory with the stb libraries, which are compiled
 * into this file with internal linkage and without their file functions. WriteFile and ReadFile
 * therefore do the file work themselves, around Encode and Decode. Decoding checks the byte count,
 * then the size in the header, then decodes the pixels, and gives null at the first step that
 * fails.
 */
#include "media/PngCodec.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "prefs/AtomicFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace media {
namespace {
// Receives the encoded bytes from stb; context is the vector that Encode passes along. Appending
// keeps the result right however many pieces the bytes come in.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(const Texture& texture, bool withAlpha) {
    std::vector<std::uint8_t> out;
    if (texture.width() <= 0 || texture.height() <= 0) return out;
    const std::uint8_t* pixels = texture.pixels().data();
    std::vector<std::uint8_t> colour;
    if (!withAlpha) {
        // Drops the fourth byte of each pixel: the 16 bytes of a 2 x 2 texture become 12.
        colour.reserve(texture.pixels().size() / 4 * 3);
        for (std::size_t i = 0; i < texture.pixels().size(); i += 4)
            colour.insert(colour.end(), pixels + i, pixels + i + 3);
        pixels = colour.data();
    }
    const int channels = withAlpha ? 4 : 3;
    // The last argument is the length of a row in bytes, with no padding: 100 pixels take 400 with
    // alpha and 300 without. On failure the output is emptied, because WriteFile takes an empty
    // result as the sign that there is nothing to write.
    if (!stbi_write_png_to_func(Append, &out, texture.width(), texture.height(), channels, pixels,
                                texture.width() * channels))
        out.clear();
    return out;
}

std::shared_ptr<Texture> PngCodec::Decode(const std::vector<std::uint8_t>& bytes) {
    return Decode(bytes, kMaxFileBytes, kMaxSide);
}

std::shared_ptr<Texture> PngCodec::Decode(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes, int maxSide) {
    // This check also keeps the later cast of the size to int in range, so maxBytes must not
    // exceed the largest int.
    if (bytes.empty() || bytes.size() > maxBytes) {
        engine::LogWarning("picture: refused " + std::to_string(bytes.size()) + " bytes");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const int size = static_cast<int>(bytes.size());
    // The header tells the size before anything is decoded.
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels)) {
        engine::LogWarning(std::string("picture: not a PNG or JPEG picture: ") + stbi_failure_reason());
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        engine::LogWarning("picture: refused " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
        return nullptr;
    }
    // The 4 asks for RGBA whatever the file holds. channels still reports the file's own count, so
    // the copy below must use 4 and not channels.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
    if (!data) {
        engine::LogWarning(std::string("picture: cannot decode: ") + stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h);
    // The cast makes the whole product a size_t. At kMaxSide both ways it comes to 268435456
    // bytes.
    std::memcpy(texture->pixels().data(), data, static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    texture->MarkChanged();
    return texture;
}

// Through a temporary file and a rename, so a failed write (a full disk, say)
// keeps the picture that was there.
bool PngCodec::WriteFile(const Texture& texture, const std::string& path, bool withAlpha) {
    const auto bytes = Encode(texture, withAlpha);
    // This text is logged when Encode gave nothing, since the || then skips Write, which is what
    // could replace it.
    std::string error = "nothing to encode";
    if (bytes.empty() || !prefs::AtomicFile::Write(path, std::string(bytes.begin(), bytes.end()), error)) {
        engine::LogError("PNG: cannot write " + path + " (" + error + ")");
        return false;
    }
    return true;
}

std::shared_ptr<Texture> PngCodec::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::LogWarning("PNG: cannot open " + path);
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

}  // namespace media
