// The handlers of the profile, the guest login screen and the country and
// language lists: the touch guard, then the call; none clicks.
#include "account/GuestLogin.h"
#include "account/LoginLocalisation.h"
#include "account/UserProfile.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"

namespace {
// The four helpers read the static pointer afresh on each call, and the handlers test it right
// before use, so a press made while the object is absent simply does nothing.
IntroController* Intro() { return IntroController::_instance; }
GuestLogin* Guest() { return GuestLogin::_obj; }
UserProfile* Profile() { return UserProfile::_obj; }
LoginLocalisation* Login() { return LoginLocalisation::_Obj; }
}  // namespace

void ButtonController::OnFlagButtonClicked() {
    if (!isMultiTouch() && Intro()) Intro()->ShowFlagScreen();
}

void ButtonController::OnFlagBackButtonClicked() {
    if (!isMultiTouch() && Intro()) Intro()->HideFlagScreen();
}

void ButtonController::OnLanguageButtonClicked() {
    if (!isMultiTouch() && Intro()) Intro()->ShowLanguageScreen();
}

void ButtonController::OnLanguageBackButtonClicked() {
    if (!isMultiTouch() && Intro()) Intro()->HideLanguageScreen();
}

// Two objects take part here, so the touch guard returns early instead of sharing one condition.
// The profile's swipe flag goes down before the list is asked for. The handlers here only ever
// clear that flag, so look outside them for whatever raises it again.
void ButtonController::ShowFlagScreenOnProfile() {
    if (isMultiTouch()) return;
    if (Profile()) Profile()->canSwipe = false;
    if (Login()) Login()->ShowFlagsOnProfile();
}

// Follows the same two steps as the flag list, with the profile and the localisation object tested
// separately because either may be null.
void ButtonController::ShowLanguageScreenOnProfile() {
    if (isMultiTouch()) return;
    if (Profile()) Profile()->canSwipe = false;
    if (Login()) Login()->ShowLanguagesOnProfile();
}

void ButtonController::OnGuestLoginButtonClicked() {
    if (!isMultiTouch() && Guest()) Guest()->ShowGuestLoginScreen();
}

void ButtonController::OnGuestLoginBackButtonClicked() {
    if (!isMultiTouch() && Guest()) Guest()->HideGuestLoginScreen();
}

void ButtonController::OnGuestLoginContinueClicked() {
    if (!isMultiTouch() && Guest()) Guest()->OnGuestContinue();
}

void ButtonController::ShowDetailProfile() {
    if (!isMultiTouch() && Profile()) Profile()->ShowDetailedProfile();
}

void ButtonController::HideDetailProfile() {
    if (!isMultiTouch() && Profile()) Profile()->HideDetailedProfile();
}
