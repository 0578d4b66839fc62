/*
 * Fills the intro's profile strip and the two-page detailed profile from stored preferences and
 * the shared game state, and runs the popup's opening, closing and page switches.
 * UpdateUserDetails is the central refresh: it pushes name, picture, coins, level, flag and win
 * counts into whichever widgets exist. ShowDetailedProfile and HideDetailedProfile share
 * isTweening_, so neither starts while the other's scaling is still running. Page changes go
 * through _currentPage, which swipes test and the pagination dots are drawn from. Widgets are
 * looked up by path or child index, and a missing one is skipped.
 */
#include "account/UserProfile.h"

#include "account/InputBox.h"
#include "account/ProfilePages.h"
#include "account/UserChecker.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/IntroController.h"
#include "frontend/NumberFormat.h"
#include "match/effects/SwipeManager.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localisation.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

using engine::GameObject;
using prefs::PlayerPrefs;

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kFadeSeconds = 0.2f;

void Show(ui::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}
ui::Text* TextOf(GameObject* object) { return object != nullptr ? object->GetComponent<ui::Text>() : nullptr; }
// Returns null for a null parent or an index past the last child, so lookups can be nested and the
// end result passed to Show, SetFlag or TextOf, which all accept null. The child order in the
// scene is therefore part of the contract: a reordered child is not reported, the value just lands
// in another widget.
GameObject* ChildOf(GameObject* object, int index) {
    return object != nullptr && index < object->childCount() ? object->GetChild(index) : nullptr;
}
void SetFlag(GameObject* image, const media::SpritePtr& flag) {
    if (auto* i = image != nullptr ? image->GetComponent<ui::Image>() : nullptr) i->sprite = flag;
}

// The stored country's flag; an index outside the list is the no-country flag.
media::SpritePtr StoredFlag() {
    if (Utility::_obj == nullptr || Utility::_obj->countryFlags.empty()) return nullptr;
    const auto& flags = Utility::_obj->countryFlags;
    // With 50 flags, a stored 12 gives flags[12], while 50 or -1 gives flags[0].
    const int index = PlayerPrefs::GetInt("FlagIndex");
    return flags[index >= 0 && index < static_cast<int>(flags.size()) ? index : 0];
}

void SetSwipeDetector(GameObject* panel, bool on) {
    if (auto* swipe = panel != nullptr ? panel->GetComponent<SwipeManager>() : nullptr) swipe->SetEnabled(on);
}

}  // namespace

void UserProfile::Awake() {
    _obj = this;
    if (ThirdPartyController::_instance != nullptr)
        userGuestName = "Guest" + ThirdPartyController::_instance->NameUniqueNumber();
}

void UserProfile::Start() {
    if (DetailProfile != nullptr) {
        // The closed state that ShowDetailedProfile animates from: scale and alpha at zero, with
        // the swipe detector off until the popup has fully opened.
        DetailProfile->transform().localScale = {0, 0, 0};
        SetSwipeDetector(DetailProfile, false);
        if (auto* group = DetailProfile->GetComponent<ui::CanvasGroup>()) group->alpha = 0;
    }
    AdjustAvatarScrollArea();
    PreviewSelectedCountry();
}

GameObject* UserProfile::Detail(const char* path) const { return ProfilePages::Part(DetailProfile, path); }

ui::InputField* UserProfile::NameField() const {
    GameObject* field = Detail("name/txt");
    return field != nullptr ? field->GetComponent<ui::InputField>() : nullptr;
}

// The user check's name comes first, so the profile shows the same guest name as the rest of the
// start-up; the one built in Awake serves when no checker exists.
std::string UserProfile::GuestName() const {
    return UserChecker::_instance != nullptr ? UserChecker::_instance->userGuestName : userGuestName;
}

void UserProfile::UpdateUserDetails() {
    if (engine::SceneManager::GetActiveSceneName() != "IntroScreen") return;
    const std::string name = PlayerPrefs::GetString("m_pname");
    ui::InputField* field = NameField();
    // Counts characters rather than bytes, so a three-letter name in a non-Latin script passes.
    // "Al" counts as no name and gets the guest name; "Ana" goes on to the full refresh.
    if (ui::utf8::CharacterCount(name) < 3) {
        Show(userName, Utility::TrimText(GuestName(), 18));
        if (field != nullptr) field->SetTextWithoutNotify(Utility::TrimText(GuestName(), 30));
        return;
    }
    // Utility may be absent: the picture is then left as it is and the level is only displayed,
    // not stored back.
    Utility* utility = Utility::_obj;
    const bool photo = PlayerPrefs::GetInt("IsPhotoAssigned") == 1;
    if (photo && IntroController::_instance != nullptr) IntroController::_instance->HideLoadingProgressScreen();
    GameObject* header = PhotoEdit != nullptr ? PhotoEdit->GetChild(0) : nullptr;
    GameObject* status = ProfilePages::Part(header, "photoStatus");
    if (ui::Text* text = TextOf(status)) sdk::Localisation::Bind(*text, photo ? "Blank" : "No Photo Selected");
    ProfilePages::SetPressable(Detail("removepic"), photo);
    if (utility != nullptr && utility->userPic) {
        if (UserPicture != nullptr) UserPicture->sprite = std::make_shared<media::Sprite>("userPic", utility->userPic);
        ProfilePages::ShowPicture(Detail("userProfilePic"), utility->userPic);
        ProfilePages::ShowPicture(Detail("photo_options/photoPic"), utility->userPic);
        ProfilePages::ShowPicture(ProfilePages::Part(header, "userProfilePic"), utility->userPic);
    }
    // An empty stored balance means that none has been saved yet, so both coin labels keep their
    // present text instead of showing a number that was never stored.
    const bool balance = !PlayerPrefs::GetString("UserCoins").empty();
    const std::string coins = NumberFormat::Grouped(GameManager::ReadBalance());
    if (balance) Show(UserCoins, coins);
    Show(userName, Utility::TrimText(name, 18));
    if (field != nullptr) field->SetTextWithoutNotify(Utility::TrimText(name, 30));
    // The level is derived from the win count on each refresh and copied to Utility, so the label
    // and the shared value agree.
    const int level = Utility::GetPhaseNumber(GameObj::winCount);
    if (utility != nullptr) utility->userPhase = level;
    Show(UserPhaseNumber, std::to_string(level));
    const media::SpritePtr flag = StoredFlag();
    SetFlag(ChildOf(SelectedFlag, 0), flag);
    SetFlag(ChildOf(Detail("language_country/countryFlag"), 1), flag);
    if (balance) Show(TextOf(ChildOf(Detail("coins"), 0)), coins);
    Show(TextOf(ChildOf(Detail("language_country/languageButton"), 0)), PlayerPrefs::GetString("LanguageLongName"));
    PreviewSelectedCountry();
    GameObject* winLose = Detail("winlose");
    Show(TextOf(ChildOf(ChildOf(winLose, 1), 0)), std::to_string(GameObj::winCount));
    Show(TextOf(ChildOf(ChildOf(winLose, 1), 1)), std::to_string(GameObj::loseCount));
    if (GameObject* offline = ChildOf(winLose, 3)) offline->SetActive(!InternetChecker::isConnectInternet());
    // The label names what the button will do, not the current state: a logged-in player reads
    // "Logout".
    if (ui::Text* login = TextOf(ChildOf(Detail("fbLoginStatus"), 0)))
        sdk::Localisation::Bind(*login, PlayerPrefs::GetInt("ISFBLOGIN") == 1 ? "Logout" : "Login");
    CheckFbPhotoAssign();
    sdk::Localisation::LocalizeAll();
}

// Puts the stored flag and country on the choosers outside the popup as well as on the profile
// page. It does not need a player name, so Start can call it before one exists; an empty country
// shows the prompt instead.
void UserProfile::PreviewSelectedCountry() {
    const media::SpritePtr flag = StoredFlag();
    for (GameObject* chooser : {_loginLocalisationCountry, _guestCountry}) SetFlag(ChildOf(chooser, 1), flag);
    const std::string country = PlayerPrefs::GetString("CountryLongName");
    for (GameObject* label :
         {ChildOf(Detail("language_country/countryFlag"), 3), ChildOf(_loginLocalisationCountry, 3), ChildOf(_guestCountry, 3)})
        if (ui::Text* text = TextOf(label)) sdk::Localisation::Bind(*text, country.empty() ? "Select Your Country" : country);
}

void UserProfile::ShowDetailedProfile() {
    // A press during the opening or closing animation is dropped; otherwise two scale tweens would
    // compete for the same popup.
    if (DetailProfile == nullptr || isTweening_) return;
    CheckForFbEnabled();
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "DetailProfileScreen";
    GameObj::screenName = "DetailProfileScreen";
    if (InputBox::_obj != nullptr) InputBox::_obj->HideDetailWarnings();
    // The popup reopens on the profile page whichever page it was closed on, so the page index and
    // both page positions are reset before the scaling starts.
    _currentPage = 0;
    canSwipe = true;
    CheckFbPhotoAssign();
    GameObject* namePage = Detail("language_country");
    GameObject* photoPage = Detail("photo_options");
    if (namePage != nullptr) namePage->transform().anchoredPosition.x = 0;
    if (photoPage != nullptr) {
        // The photo page waits one page width to the right, where a left swipe brings it in from.
        // It is also transparent while the popup grows, and the completion step makes it visible
        // again.
        photoPage->transform().anchoredPosition.x = ProfilePages::kPageWidth;
        if (auto* group = photoPage->GetComponent<ui::CanvasGroup>()) group->alpha = 0;
    }
    isTweening_ = true;
    tween::Scale(*DetailProfile, 1.0f, kOpenSeconds).OnComplete([this, photoPage] {
        isTweening_ = false;
        if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->ShowBanner();
        // canSwipe is already true by now, but the detector is enabled only at full size, so a
        // swipe cannot move the pages in mid-opening.
        SetSwipeDetector(DetailProfile, true);
        if (auto* group = photoPage != nullptr ? photoPage->GetComponent<ui::CanvasGroup>() : nullptr) group->alpha = 1;
    });
    if (auto* group = DetailProfile->GetComponent<ui::CanvasGroup>()) tween::Fade(*group, 1, kFadeSeconds);
    ApplyPagination();
}

void UserProfile::HideDetailedProfile() {
    if (DetailProfile == nullptr || isTweening_) return;
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->HideBanner();
    // Swiping is turned off before the animation, so the pages stay put while the popup shrinks.
    canSwipe = false;
    SetSwipeDetector(DetailProfile, false);
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "IntroScreen";
    GameObject* photoPage = Detail("photo_options");
    auto* photoGroup = photoPage != nullptr ? photoPage->GetComponent<ui::CanvasGroup>() : nullptr;
    if (photoGroup != nullptr) photoGroup->alpha = 0;
    isTweening_ = true;
    // currentScreen changes at once, but screenName keeps its old value until the popup is gone.
    // The photo page gets its alpha back only here, when the popup has scale zero and nothing of
    // it can show.
    tween::Scale(*DetailProfile, 0.0f, kOpenSeconds).OnComplete([this, photoGroup] {
        isTweening_ = false;
        if (photoGroup != nullptr) photoGroup->alpha = 1;
        GameObj::screenName = "IntroScreen";
    });
    if (auto* group = DetailProfile->GetComponent<ui::CanvasGroup>()) tween::Fade(*group, 0, kFadeSeconds);
}

void UserProfile::ApplyPagination() {
    ProfilePages::ShowDots(Detail("pagination"), _currentPage, paginationActiveDot, paginationInactiveDot);
}

// The order of the two tests doesn't matter: a right swipe on page 1 sets _currentPage to 0, but
// the second test also needs "left", so one swipe moves one page at most. A right swipe on the
// first page or a left swipe on the second does nothing.
void UserProfile::SwipeContent(const std::string& swipeDir) {
    if (!canSwipe) return;
    if (_currentPage == 1 && swipeDir == "right") HidePhotoEditScreen();
    if (_currentPage == 0 && swipeDir == "left") ShowPhotoEditScreen();
}

void UserProfile::ShowPhotoEditScreen() {
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "PhotoEditScreen";
    GameObj::screenName = "PhotoEditScreen";
    // Set before the slide begins, because ApplyPagination, passed to it as the callback, reads
    // _currentPage to choose the active dot.
    _currentPage = 1;
    ProfilePages::Slide(Detail("language_country"), Detail("photo_options"), true, [this] { ApplyPagination(); });
}

void UserProfile::HidePhotoEditScreen() {
    if (Utility::_obj != nullptr) Utility::_obj->currentScreen = "DetailProfileScreen";
    GameObj::screenName = "DetailProfileScreen";
    _currentPage = 0;
    ProfilePages::Slide(Detail("language_country"), Detail("photo_options"), false, [this] { ApplyPagination(); });
}
