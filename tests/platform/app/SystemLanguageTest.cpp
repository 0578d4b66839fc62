/*
 * Checks how a locale name becomes an English language name, first from a given string and then
 * from the environment. The second test builds up the three variables from the weakest to the
 * strongest, so each step shows one overriding another.
 */
#include "app/SystemLanguage.h"

#include <gtest/gtest.h>

#include "fixtures/ScopedEnv.h"

using app::SystemLanguage;

TEST(SystemLanguage, MapsLocaleCodesToLanguageNames) {
    // Only the part before an underscore, dot or at sign counts, in either case: "DE_de" gives
    // "German". A language outside the table gives "Unknown", while the plain C and POSIX locales
    // count as English.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"}, {"hi_IN", "Hindi"},     {"ar_EG.UTF-8", "Arabic"}, {"pt_BR", "Portuguese"},
        {"fr", "French"},           {"DE_de", "German"},    {"zh_CN.GB18030", "Chinese"}, {"sr@latin", "Unknown"},
        {"C", "English"},           {"C.UTF-8", "English"}, {"POSIX", "English"},       {"", "English"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, expected] : cases) EXPECT_EQ(SystemLanguage::FromLocale(locale), expected) << locale;
}

TEST(SystemLanguage, LcAllOverridesLcMessagesOverridesLang) {
    fixtures::ScopedEnv env;
    // The two stronger variables are unset first, since values inherited from the machine running
    // the test would hide LANG.
    env.Set("LC_ALL", std::nullopt).Set("LC_MESSAGES", std::nullopt).Set("LANG", "hi_IN.UTF-8");
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "Hindi");
    env.Set("LC_MESSAGES", "fr_FR");
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "French");
    env.Set("LC_ALL", "ar_SA");
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "Arabic");
    env.Set("LC_ALL", "");  // empty counts as not set
    EXPECT_EQ(SystemLanguage::FromEnvironment(), "French");
}
