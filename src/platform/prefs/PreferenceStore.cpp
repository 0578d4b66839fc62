#include "prefs/PreferenceStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (!std::filesystem::exists(path_, ec) && !ec) return true;
        SetAside("cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        in.close();
        SetAside("cannot be read");
        return false;
    }
    in.close();
    std::string error;
    auto entries = PrefsCodec::Decode(text.str(), error);
    if (!entries) {
        SetAside("is corrupt (" + error + ")");
        return false;
    }
    entries_ = std::move(*entries);
    return true;
}

void PreferenceStore::SetAside(const std::string& reason) {
    const std::string bad = path_ + ".bad";
    if (std::rename(path_.c_str(), bad.c_str()) == 0)
        engine::LogWarning("preferences: ", path_, " ", reason, "; kept as ", bad, ", starting empty");
    else {
        // A save would replace the only copy of the damaged file.
        damagedInPlace_ = true;
        engine::LogWarning("preferences: ", path_, " ", reason, " and could not be moved aside; starting empty");
    }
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
