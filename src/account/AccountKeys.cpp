/*
 * Answers questions about the stored account by reading the preferences afresh on each call, so a
 * changed preference shows in the next answer without any refresh step.
 */
#include "account/AccountKeys.h"

#include "prefs/PlayerPrefs.h"
#include "ui/Utf8.h"

bool AccountKeys::HasName() { return HasName(prefs::PlayerPrefs::GetString("m_pname")); }

bool AccountKeys::HasName(const std::string& name) { return ui::utf8::CharacterCount(name) >= 3; }

std::string AccountKeys::LoginType() { return prefs::PlayerPrefs::GetInt("ISFBLOGIN") == 1 ? "facebook" : "guest"; }

std::string AccountKeys::Country() {
    std::string country = prefs::PlayerPrefs::GetString("CountryShortName");
    return country.empty() ? "not_set" : country;
}
