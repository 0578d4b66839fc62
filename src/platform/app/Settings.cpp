#include "app/Settings.h"

#include <climits>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace app {
namespace {

thread_local Settings* current = nullptr;

nlohmann::json Defaults() {
    return {
        {"gameServerBaseAddress", "http://127.0.0.1:8080/"},
        {"configDocumentUrl", ""},
        {"referDocumentUrl", ""},
        {"roomsServerHost", "127.0.0.1"},
        {"roomsServerPort", 5055},
        // The network reachability: "auto" checks this machine (net/Reachability.h),
        // "on" and "off" force it.
        {"reachability", "auto"},
    };
}

bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

bool SameKind(const nlohmann::json& builtIn, const nlohmann::json& value) {
    if (builtIn.is_string()) return value.is_string();
    if (builtIn.is_boolean()) return value.is_boolean();
    return IsInt(value);
}

}  // namespace

Settings::Settings() : values_(std::make_unique<nlohmann::json>(Defaults())) {}

Settings::~Settings() {
    if (current == this) current = nullptr;
}

void Settings::Install(Settings* settings) { current = settings; }

Settings& Settings::Current() {
    thread_local Settings builtIn;
    return current ? *current : builtIn;
}

bool Settings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogError("settings: cannot read the settings file ", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::LogError("settings: ", path, " is not a JSON object; keeping the built-in values");
        return false;
    }
    const nlohmann::json builtIn = Defaults();
    for (auto& [key, value] : document.items()) {
        auto known = builtIn.find(key);
        if (known != builtIn.end() && !SameKind(*known, value)) {
            engine::LogWarning("settings: \"", key, "\" in ", path, " has the wrong type (", value.type_name(),
                               "); ignored");
            continue;
        }
        (*values_)[key] = value;
    }
    return true;
}

bool Settings::HasKey(const std::string& key) const { return values_->contains(key); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && IsInt(*it) ? it->get<int>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace app
