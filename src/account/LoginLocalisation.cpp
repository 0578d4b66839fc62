/*
 * Moves the login container and its lists by anchored position and keeps the global screen names
 * in step with what is in view. Nothing is activated or deactivated here: out of view means
 * shifted sideways by hideX.
 */
#include "account/LoginLocalisation.h"

#include "account/GuestLogin.h"
#include "engine/GameObject.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/ThirdPartyController.h"

void LoginLocalisation::ShowRegisterScreen() {
    GameObj::screenName = "RegisterScreen";
    transform().anchoredPosition = {0, 0};
    const bool fbLogin = ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbLoginOn == 1;
    // Comes last, so a screen name set by the guest screen is not overwritten by "RegisterScreen".
    if (!fbLogin && GuestLogin::_obj != nullptr) GuestLogin::_obj->ShowGuestLoginScreen();
}

void LoginLocalisation::HideRegisterScreen() {
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "IntroScreen";
    GameObj::screenName = "IntroScreen";
    transform().anchoredPosition = {static_cast<float>(hideX), 0};
    if (GuestLogin::_obj != nullptr) GuestLogin::_obj->canSwipe = false;
}

void LoginLocalisation::ShowFlagsOnProfile() { ShowOnProfile(_flagScreen, "FlagScreen"); }

void LoginLocalisation::ShowLanguagesOnProfile() { ShowOnProfile(_languageScreen, "LanguageScreen"); }

// The container waits at (hideX, 0): the list at (-hideX, 0) inside it is in view.
void LoginLocalisation::ShowOnProfile(engine::GameObject* screen, const char* name) {
    // The old name is saved before it is replaced, so the screen that was open can be found again.
    GameObj::prevScreenName = GameObj::screenName;
    GameObj::screenName = name;
    // With hideX = -1600 the list sits at 1600 inside a container at -1600, which adds up to 0 on
    // the screen.
    if (screen != nullptr) screen->transform().anchoredPosition = {static_cast<float>(-hideX), 0};
}
