#include "account/UserProfile.h"

#include "prefs/PlayerPrefs.h"
#include "ui/Text.h"

void UserProfile::UpdateUserDetails() {
    if (userName != nullptr) userName->text = prefs::PlayerPrefs::GetString("m_pname");
}
