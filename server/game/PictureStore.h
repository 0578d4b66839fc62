#pragma once
// Players' pictures, one PNG file per uid in a folder. A uid is only ever
// used as a file name after it has passed `ValidUid`, so no request can name
// another path.

#include <optional>
#include <string>

namespace game {

class PictureStore {
public:
    static constexpr int kMaxSide = 512;

    explicit PictureStore(std::string folder);

    // [A-Za-z0-9_-]{1,64}
    static bool ValidUid(const std::string& uid);
    // Empty when `bytes` decode as a PNG of at most 512 x 512; else why not.
    static std::string CheckPng(const std::string& bytes);

    // Replaces the player's picture whole; false when it could not be written.
    bool Save(const std::string& uid, const std::string& png, std::string& error) const;
    std::optional<std::string> Load(const std::string& uid) const;

private:
    std::string Path(const std::string& uid) const { return folder_ + "/" + uid + ".png"; }
    std::string folder_;
};

}  // namespace game
