/*
 * Keeps a random identifier in a file of the data folder and derives a second id from it by
 * hashing. A stored identifier is reused only if it has exactly the form NewIdentifier produces;
 * otherwise a new one is written over it. The country is computed separately, from the locale text
 * alone.
 */
#include "app/DeviceIdentity.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "app/Application.h"
#include "app/SystemLanguage.h"
#include "engine/Log.h"
#include "net/Sha1.h"
#include "prefs/AtomicFile.h"

namespace app {
namespace {

bool IsIdentifier(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string NewIdentifier() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back("0123456789abcdef"[digit(device)]);
    return id;
}

}  // namespace

std::string DeviceIdentity::UniqueIdentifier() {
    const std::string path = Application::persistentDataPath() + "/" + kFileName;
    std::string stored;
    // Extraction drops the trailing newline, and a missing file leaves the text empty, which is
    // why only non-empty text is reported as damaged.
    std::ifstream(path, std::ios::binary) >> stored;
    if (IsIdentifier(stored)) return stored;
    if (!stored.empty()) engine::LogWarning("device: ", path, " is damaged; making a new identifier");
    std::string id = NewIdentifier();
    if (!Application::persistentDataUsable()) return {};  // said once already
    std::string error;
    // Returned only once it is on disk; an unsaved identifier would differ at the next call.
    if (!prefs::AtomicFile::Write(path, id + "\n", error)) {
        engine::LogError("device: cannot keep the identifier in ", path, ": ", error);
        return {};
    }
    return id;
}

std::string DeviceIdentity::SecureSettingsId() {
    std::string id = UniqueIdentifier();
    // An empty identifier stays empty, since hashing it would give all such devices the same id.
    return id.empty() ? std::string() : net::Sha1::Hex("secure-settings:" + id).substr(0, 16);
}

std::string DeviceIdentity::Country() { return CountryFromLocale(SystemLanguage::EnvironmentLocale()); }

std::string DeviceIdentity::CountryFromLocale(std::string_view locale) {
    // "en_IN.UTF-8" is cut to "en_IN", leaving "IN"; "es_419" yields nothing because its region is
    // not two letters.
    locale = locale.substr(0, locale.find_first_of(".@"));
    auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string country(locale.substr(underscore + 1));
    if (country.size() != 2 || !std::all_of(country.begin(), country.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return country;
}

}  // namespace app
