#include "prefs/PlayerPrefs.h"

#include "engine/Log.h"
#include "prefs/PreferenceStore.h"

namespace prefs {
namespace {

thread_local PreferenceStore* current = nullptr;
thread_local bool reportedMissing = false;

PreferenceStore* Store() {
    if (!current && !reportedMissing) {
        reportedMissing = true;
        engine::LogError("preferences: no store installed on this thread; nothing is kept");
    }
    return current;
}

}  // namespace

void PlayerPrefs::Install(PreferenceStore* store) {
    current = store;
    reportedMissing = false;
}

PreferenceStore* PlayerPrefs::Current() { return current; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    PreferenceStore* store = Store();
    return store ? store->GetInt(key, fallback) : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    PreferenceStore* store = Store();
    return store ? store->GetString(key, fallback) : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (PreferenceStore* store = Store()) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PreferenceStore* store = Store();
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (PreferenceStore* store = Store()) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = Store()) store->DeleteAll();
}

void PlayerPrefs::Save() {
    if (PreferenceStore* store = Store()) store->FlushIfDirty();
}

}  // namespace prefs
