#include "account/LoginLocalisation.h"

#include "account/AccountKeys.h"
#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserChecker.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"

void LoginLocalisation::ShowRegisterScreen() {
    GameObj::screenName = "RegisterScreen";
    transform().anchoredPosition = {0, 0};
}

void LoginLocalisation::HideRegisterScreen() {
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "IntroScreen";
    GameObj::screenName = "IntroScreen";
    transform().anchoredPosition = {static_cast<float>(hideX), 0};
}

void LoginLocalisation::ContinueAsGuest() {
    UserChecker* checker = UserChecker::_instance;
    if (!AccountKeys::HasName() && checker != nullptr)
        prefs::PlayerPrefs::SetString("m_pname", checker->userGuestName);
    if (ServerRequest::_obj != nullptr && Utility::_obj != nullptr)
        ServerRequest::_obj->UploadProfilePic(Utility::_obj->userPic);
    if (RegisterUserScreen::_obj != nullptr) RegisterUserScreen::_obj->RegisterGamer(false);
    HideRegisterScreen();
    if (checker != nullptr) checker->showRegisterScreen = false;
    if (UserProfile::_instance != nullptr) UserProfile::_instance->UpdateUserDetails();
}
