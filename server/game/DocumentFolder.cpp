/*
 * Loads the folder into memory once, in the constructor, as ready replies keyed by file name with
 * extension. Find only copies from that map, so files changed later are not noticed.
 */
#include "DocumentFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PictureStore.h"
#include "engine/Log.h"

namespace game {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern
    // itself is not expanded again and the loop ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

DocumentFolder::DocumentFolder(const std::string& folder, const std::string& publicBase) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception: no documents, and the warning below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        const auto stem = entry.path().stem().string(), extension = entry.path().extension().string();
        if (!PictureStore::ValidUid(stem)) continue;  // names follow the uids' plain pattern
        if (extension == ".json") {
            std::string text = ReadAll(entry.path());
            ReplaceAll(text, "${BASE}", publicBase);
            documents_[stem + extension] = Reply{200, std::move(text), "application/json"};
        } else if (extension == ".png") {
            documents_[stem + extension] = Reply{200, ReadAll(entry.path()), "image/png"};
        }
    }
    if (error) engine::LogWarning("documents: cannot read ", folder, ": ", error.message());
}

std::optional<Reply> DocumentFolder::Find(const std::string& name) const {
    auto it = documents_.find(name);
    if (it == documents_.end()) return std::nullopt;
    return it->second;
}

}  // namespace game
