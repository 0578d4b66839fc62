/*
 * Checks uploaded pictures and keeps them as files. Save and Load build a path straight from the
 * uid and check neither it nor the bytes, so callers must have passed ValidUid, and CheckPng
 * before saving.
 */
#include "PictureStore.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "media/PngCodec.h"
#include "prefs/AtomicFile.h"

namespace game {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be negative and overwrite the higher bits. The
    // bytes 00 00 02 00 give 512.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

PictureStore::PictureStore(std::string folder) : folder_(std::move(folder)) {}

bool PictureStore::ValidUid(const std::string& uid) {
    if (uid.empty() || uid.size() > 64) return false;
    for (char c : uid)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string PictureStore::CheckPng(const std::string& bytes) {
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    // The size is read from the header first, so a huge picture is refused before it is decoded.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return "the picture is not a PNG";
    const auto width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
    if (width > kMaxSide || height > kMaxSide) return "the picture is larger than 512 x 512";
    if (!media::PngCodec::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        return "the picture does not decode as a PNG";
    return "";
}

bool PictureStore::Save(const std::string& uid, const std::string& png, std::string& error) const {
    return prefs::AtomicFile::Write(Path(uid), png, error);
}

std::optional<std::string> PictureStore::Load(const std::string& uid) const {
    // Binary mode keeps line-break bytes inside the PNG from being translated on Windows.
    std::ifstream in(Path(uid), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace game
