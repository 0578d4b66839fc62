/*
 * Drives the guest sign-in screen: a name page and a photo page that slide against each other,
 * with further screens opened from them. _currentPage tracks the page and Utility's currentScreen
 * names the screen in front; swipes go by the first and closing by the second, so both must change
 * together. Continuing passes the typed name through CheckValidation, which cleans and stores it,
 * then registers the player and closes the login.
 */
#include "account/GuestLogin.h"

#include "account/LoginLocalisation.h"
#include "account/ProfilePages.h"
#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserChecker.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/InputField.h"
#include "ui/Utf8.h"

using prefs::PlayerPrefs;

namespace {

void Toast(const std::string& text) {
    if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(text);
}
void LogEvent(const std::string& event) {
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->LogEvents(event);
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

engine::GameObject* GuestLogin::Child(const char* name) const { return ProfilePages::Part(&gameObject(), name); }

void GuestLogin::Start() {
    CheckForRemoveIcon();
    CheckForFbEnabled();
    if (_warning != nullptr) _warning->SetActive(false);
    if (Utility::_obj != nullptr) ProfilePages::ShowPicture(Child("userProfilePic"), Utility::_obj->userPic);
}

void GuestLogin::ShowGuestLoginScreen() {
    canSwipe = true;
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "GuestLoginScreen";
    GameObj::screenName = "GuestLoginScreen";
    if (_enteredName != nullptr && UserChecker::_instance != nullptr)
        _enteredName->SetText(UserChecker::_instance->userGuestName);
    transform().anchoredPosition = {0, 0};
    ApplyPagination();
}

// Closes one level at a time: an open inner screen is closed and the guest screen stays. Only when
// none is open does the whole screen move to kHiddenY.
void GuestLogin::HideGuestLoginScreen() {
    // A copy, because the hide methods below may change currentScreen while the name is still
    // being compared.
    const std::string inner = Utility::_obj != nullptr ? Utility::_obj->currentScreen : "";
    if (inner == "GuestAvatarScreen" || inner == "GuestExternalImageScreen" || inner == "GuestPhotoEditScreen") {
        canSwipe = true;
        if (inner == "GuestAvatarScreen") HideAvatarScreen();
        if (inner == "GuestExternalImageScreen") HideExternalImageScreen();
        if (inner == "GuestPhotoEditScreen") HidePhotoEditScreen();
        return;
    }
    canSwipe = false;
    transform().anchoredPosition = {0, kHiddenY};
    GameObj::screenName = "RegisterScreen";
}

void GuestLogin::ApplyPagination() {
    ProfilePages::ShowDots(Child("pagination"), _currentPage, paginationActiveDot, paginationInactiveDot);
}

void GuestLogin::CheckForBackBtnEnableDisable(bool hideBack) {
    const bool fbLogin = ThirdPartyController::_instance != nullptr && ThirdPartyController::_instance->isFbLoginOn == 1;
    // The back button disappears only when hiding is asked for and isFbLoginOn is not 1; a missing
    // ThirdPartyController counts as off.
    if (backBtn != nullptr) backBtn->SetActive(!hideBack || fbLogin);
}

void GuestLogin::SwipeContent(const std::string& swipeDir) {
    if (!canSwipe) return;
    // One swipe turns at most one page: the first test may set _currentPage to 0, but the second
    // needs the opposite direction.
    if (_currentPage == 1 && swipeDir == "right") HidePhotoEditScreen();
    if (_currentPage == 0 && swipeDir == "left") ShowPhotoEditScreen();
}

void GuestLogin::ShowPhotoEditScreen() {
    CheckForBackBtnEnableDisable(false);
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "GuestPhotoEditScreen";
    _currentPage = 1;
    // _currentPage has already changed, while the dots are redrawn from the callback given to
    // Slide.
    ProfilePages::Slide(Child("language_country"), Child("photo_options"), true, [this] { ApplyPagination(); });
}

void GuestLogin::HidePhotoEditScreen() {
    CheckForBackBtnEnableDisable(true);
    _currentPage = 0;
    ProfilePages::Slide(Child("language_country"), Child("photo_options"), false, [this] {
        if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "GuestLoginScreen";
        ApplyPagination();
    });
}

void GuestLogin::OnGuestContinue() {
    LogEvent("Login - Guest");
    CheckValidation(_enteredName != nullptr ? _enteredName->text() : "");
}

std::string GuestLogin::CleanName(const std::string& str) {
    std::size_t blanks = 0;
    while (blanks < str.size() && IsBlank(str[blanks])) ++blanks;
    if (blanks >= 3) return "???";
    std::string name = str;
    const RegisterUserScreen* words = RegisterUserScreen::_obj;
    if (words == nullptr) return name;
    for (std::size_t i = 0; i < words->BadWords.size(); ++i) {
        const std::string& bad = words->BadWords[i];
        // An empty entry must be skipped: it is found at every position, and with an empty pair
        // the loop below would never advance.
        if (bad.empty() || name.find(bad) == std::string::npos) continue;
        // A word without its pair is taken out.
        const std::string pair = i < words->addNaughtyWords.size() ? words->addNaughtyWords[i] : "";
        // The search resumes after the inserted pair, so a pair that contains the word is not
        // replaced again without end. With "bad" and "b*d", "badbad" is changed at 0 and at 3 into
        // "b*db*d".
        for (std::size_t at = 0; (at = name.find(bad, at)) != std::string::npos; at += pair.size())
            name.replace(at, bad.size(), pair);
        break;
    }
    return name;
}

void GuestLogin::CheckValidation(const std::string& str) {
    const bool prompt = str == kPrompt;
    const bool tooShort = ui::utf8::CharacterCount(str) < 3;
    if (prompt || tooShort) {
        // Exactly one of the two notices is on: the warning when the prompt text was left
        // unchanged, the error when the name is too short.
        if (_warning != nullptr) _warning->SetActive(prompt);
        if (_error != nullptr) _error->SetActive(!prompt);
        return;
    }
    const std::string name = CleanName(str);
    const Utility* utility = Utility::_obj;
    // The placeholder noPhotoSelected counts as no photo, just like a null picture. A missing
    // photo or country only brings a toast and a log event; registration goes on below.
    const bool noPhoto = utility == nullptr || !utility->userPic || utility->userPic == utility->noPhotoSelected;
    const bool noCountry = PlayerPrefs::GetInt("FlagIndex") == 0;
    if (const GameManager* manager = GameManager::_obj) {
        if (noPhoto) LogEvent("Photo Assigned - None");
        if (noPhoto && noCountry) Toast(manager->noCountryPicText);
        if (noPhoto && !noCountry) Toast(manager->noPicText);
        if (!noPhoto && noCountry) {
            LogEvent("Country Selected - None");
            Toast(manager->noCountryText);
        }
    }
    // The cleaned name is stored before registration and the profile refresh, and
    // AccountKeys::HasName finds it from now on.
    PlayerPrefs::SetString("m_pname", name);
    // Without a connection the stored balance becomes the default one, written before the profile
    // strip is refreshed at the end.
    if (!InternetChecker::isConnectInternet() && GameManager::_obj != nullptr)
        PlayerPrefs::SetString("UserCoins", std::to_string(GameManager::_obj->userDefaultCoins));
    if (ServerRequest::_obj != nullptr && utility != nullptr) ServerRequest::_obj->UploadProfilePic(utility->userPic);
    if (RegisterUserScreen::_obj != nullptr) RegisterUserScreen::_obj->RegisterGamer(false);
    if (LoginLocalisation::_Obj != nullptr) LoginLocalisation::_Obj->HideRegisterScreen();
    if (UserChecker::_instance != nullptr) UserChecker::_instance->showRegisterScreen = false;
    // The strip shows the new name, balance and flag without waiting for the server.
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
}
