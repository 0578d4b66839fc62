#pragma once
// The account's values in the preference store as the requests send them.

#include <string>

class AccountKeys {
public:
    // "m_pname" holds 3 characters or more; fewer count as no name yet.
    static bool HasName();
    static bool HasName(const std::string& name);
    // "facebook" after a social login ("ISFBLOGIN" 1), else "guest".
    static std::string LoginType();
    // "CountryShortName", or "not_set" when there is none.
    static std::string Country();
};
