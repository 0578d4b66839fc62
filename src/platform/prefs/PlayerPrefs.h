#pragma once
// The preference store as the game calls it: static functions over the
// store that the host installed on this thread (each device runs on its own
// thread with its own store). With no store installed the calls log one error
// and behave as an empty store: reads give the fallback, writes are dropped.

#include <string>

namespace prefs {

class PreferenceStore;

class PlayerPrefs {
public:
    static void Install(PreferenceStore* store);
    static PreferenceStore* Current();

    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes now instead of at the end of the frame.
    static void Save();
};

}  // namespace prefs
