#pragma once
// The settings file named by --settings: a JSON object of server addresses
// and similar values over built-in defaults. Every built-in address is on
// loopback or empty, so a fresh install talks only to this machine, and no
// secret is built in. An unknown key, or a known key with a value it cannot
// take (a wrong type, an address that is not http(s), a port out of range, a
// reachability other than "auto", "on", "off"), is warned about once per
// load and ignored. Values are never logged (a settings file may hold a key).
// The game server's request addresses ("playersCountAddress", ...) default to
// "gameServerBaseAddress" followed by their paths, the base a file gives
// included.
//
// Each device thread reads the instance its host installed, or the built-in
// defaults when none is.

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace app {

class Settings {
public:
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    static void Install(Settings* settings);
    static Settings& Current();

    // Merges the file over the current values. False, with an error logged
    // and nothing changed, when the file is missing, a folder, unreadable or
    // not a JSON object.
    bool Load(const std::string& path);

    bool HasKey(const std::string& key) const;
    // The fallback when the key is missing or holds another kind of value.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;

private:
    std::unique_ptr<nlohmann::json> values_;
    std::set<std::string> fromFiles_;  // keys a loaded file set
};

}  // namespace app
