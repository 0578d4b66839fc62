// The guest login screen's photo page: its remove button and own picture.
#include "account/GuestLogin.h"
#include "account/ProfilePages.h"
#include "engine/GameObject.h"
#include "prefs/PlayerPrefs.h"

void GuestLogin::CheckForRemoveIcon() {
    ProfilePages::SetPressable(Child("removepic"), prefs::PlayerPrefs::GetInt("IsPhotoAssigned") == 1);
}

void GuestLogin::UpdateProfilePic(const media::SpritePtr& picture) { ProfilePages::ShowPicture(Child("userProfilePic"), picture); }
