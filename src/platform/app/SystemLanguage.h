#pragma once
// The device's language as a language name ("English", "Hindi", ...), read
// from the locale variables in their POSIX order of precedence: LC_ALL, then
// LC_MESSAGES, then LANG. The C and POSIX locales, and no locale at all,
// speak English; a language outside the table is "Unknown".

#include <string>
#include <string_view>

namespace app {

class SystemLanguage {
public:
    static std::string FromEnvironment();
    // The locale that the variables name ("" when none does).
    static std::string EnvironmentLocale();
    // `locale` as in "hi_IN.UTF-8", "pt_BR", "fr".
    static std::string FromLocale(std::string_view locale);
};

}  // namespace app
