/*
 * Picks the locale from the environment and maps its language part to a name through a fixed
 * table.
 */
#include "app/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

// Keys are lowercase, as the lookup lowercases the code before comparing. The array size has to
// match the entries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"cs", "Czech"},
    {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"zh", "Chinese"},
}};

}  // namespace

std::string SystemLanguage::EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset, so the next one is tried.
        if (value && *value) return value;
    }
    return {};
}

std::string SystemLanguage::FromEnvironment() { return FromLocale(EnvironmentLocale()); }

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // Cuts territory, encoding and modifier: "pt_BR" gives "pt", and "C.UTF-8" gives "C", which
    // the next line treats as English.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [key, name] : kLanguages)
        if (key == lower) return std::string(name);
    return "Unknown";
}

}  // namespace app
