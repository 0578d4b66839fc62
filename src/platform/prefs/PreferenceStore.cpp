#include "prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "prefs/PlayerPrefs.h"

namespace prefs {

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    if (PlayerPrefs::Current() == this) PlayerPrefs::Install(nullptr);
}

bool PreferenceStore::Load() {
    entries_.clear();
    dirty_ = false;
    damagedInPlace_ = false;
    std::error_code ec;
    if (std::filesystem::is_directory(path_, ec)) {
        // A save could never replace it; it is left for the player to look at.
        damagedInPlace_ = true;
        engine::LogWarning("preferences: ", path_, " is a folder, not a preference file; it is left as it is and ",
                           "nothing is saved this run");
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        if (!std::filesystem::exists(path_, ec) && !ec) return true;
        SetAside("cannot be opened; nothing was read from it");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const bool unreadable = in.bad();
    in.close();
    if (unreadable) {
        SetAside("cannot be read; nothing was read from it");
        return false;
    }
    DecodedPrefs decoded = PrefsCodec::Decode(text.str());
    if (decoded.sound()) {
        entries_ = std::move(decoded.entries);
        return true;
    }
    if (!decoded.ourHeader) {
        SetAside("is not a preference file of this game (" + decoded.error + "); nothing was read from it");
        return false;
    }
    entries_ = std::move(decoded.entries);
    SetAside("is damaged (" + decoded.error + "); kept the " + std::to_string(entries_.size()) +
             " entries before the damage, lost " + std::to_string(decoded.lostLines) + " line(s) from there on");
    // The salvaged entries replace the damaged file at once.
    dirty_ = true;
    FlushIfDirty();
    return false;
}

std::string PreferenceStore::BadCopyName() const {
    const std::time_t now = clock_ ? clock_() : std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return path_ + kBadSuffix + stamp;
}

void PreferenceStore::SetAside(const std::string& what) {
    const std::string bad = BadCopyName();
    std::error_code ec;
    // rename() would replace an earlier copy of the same second.
    if (!std::filesystem::exists(bad, ec) && std::rename(path_.c_str(), bad.c_str()) == 0) {
        engine::LogWarning("preferences: ", path_, " ", what, "; the file is kept as ", bad);
        RemoveOldBadCopies();
        return;
    }
    // A save would replace the only copy of the damaged file.
    damagedInPlace_ = true;
    engine::LogWarning("preferences: ", path_, " ", what, "; it could not be moved aside, so nothing is saved over it");
}

void PreferenceStore::RemoveOldBadCopies() const {
    const std::filesystem::path file(path_);
    const std::string prefix = file.filename().string() + kBadSuffix;
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
    // The stamps sort as the times do.
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + kBadCopiesKept < copies.size(); ++i) std::filesystem::remove(copies[i], ec);
}

bool PreferenceStore::FlushIfDirty() {
    if (!dirty_) return true;
    std::string error;
    if (damagedInPlace_) error = path_ + " is damaged and could not be moved aside; it is left as it is";
    if (damagedInPlace_ || !AtomicFile::Write(path_, PrefsCodec::Encode(entries_), error, beforeRename_)) {
        // Once per run of failures: the engine retries every frame.
        if (!lastWriteFailed_) engine::LogError("preferences: not saved: ", error);
        lastWriteFailed_ = true;
        return false;
    }
    if (lastWriteFailed_) engine::LogInfo("preferences: saved again to ", path_);
    lastWriteFailed_ = false;
    dirty_ = false;
    return true;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::Set(const std::string& key, PrefValue value) {
    auto [it, inserted] = entries_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

}  // namespace prefs
