// The social account's buttons, the share buttons and the support mail.
#include "account/FacebookSDK.h"
#include "account/ServerRequest.h"
#include "account/SocialShare.h"
#include "app/Application.h"
#include "app/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "online/Matchmaking.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localisation.h"
#include "sdk/Localize.h"
#include "services/ThirdPartyController.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"

namespace {

ThirdPartyController* Record() { return ThirdPartyController::_instance; }
// Non-null only when the record exists too, so a caller holding a share object may use Record()
// without testing it again.
SocialShare* Share() { return Record() != nullptr ? Record()->_socialShare : nullptr; }

void StopMusic() {
    if (AudioSources::_instance != nullptr) AudioSources::_instance->StopIntroMusic();
}

// A social action started by a button: the menu music stops, and the
// action's errors may be toasted.
void StartSocialAction() {
    StopMusic();
    // Raised before the account call starts, so that an error arriving early already finds it set.
    if (GameManager::_obj != nullptr) GameManager::_obj->isFbBtnClicked = true;
}

void ShowOverlay() {
    if (IntroController::_instance != nullptr) IntroController::_instance->ShowLoadingProgressScreen();
}

// The text of the pressed button's first child.
ui::Text* PressedLabel() {
    engine::GameObject* pressed = ui::EventSystem::current().currentSelectedGameObject();
    // A missing selection, child or text component comes out as null, so the caller has to test
    // the result.
    engine::GameObject* label = pressed != nullptr ? pressed->GetChild(0) : nullptr;
    return label != nullptr ? label->GetComponent<ui::Text>() : nullptr;
}

// Prefers the localisation term, which stays the same in every language, to the text shown. A
// translated button could not be matched against "Login" or "Logout" by its visible words. An
// unbound text falls back to what it displays.
std::string TermOf(const ui::Text& text) {
    const sdk::Localize* binding = text.GetComponent<sdk::Localize>();
    return binding != nullptr ? binding->term : text.text;
}

// The code's eight digits; empty for anything the rooms could not be named by.
std::string RoomCodeDigits(double code) {
    // The bounds allow exactly eight digits and the cast catches fractions: 12345678 passes,
    // 1234567 is too small, and 12345678.5 differs from its truncated value.
    if (code < 10000000 || code > 99999999 || code != static_cast<double>(static_cast<long>(code))) return "";
    return online::Matchmaking::Decimal(code);
}

}  // namespace

// ---- social account ----------------------------------------------------------------------

void ButtonController::OnFbLoginButtonClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    StartSocialAction();
    // The overlay goes up before the account call, so it already covers the menu while that call
    // works.
    ShowOverlay();
    if (FacebookSDK::_instance != nullptr) FacebookSDK::_instance->FacebookInit(true);
}

// One button serves for both login and logout, and its label's term tells which is meant. The term
// must be read first, because the label is bound to "Login" further down. A missing label gives an
// empty term, which matches neither branch.
void ButtonController::FbButtonClickedOnProfile() {
    if (isMultiTouch() || !CheckInternet()) return;
    ui::Text* label = PressedLabel();
    const std::string term = label != nullptr ? TermOf(*label) : "";
    // The saved mark is taken down before the update request at the end, so the new login type
    // does not count as saved already.
    prefs::PlayerPrefs::SetInt("LoginTypeSavedToServer", 0);
    if (term == "Login") {
        // Runs that handler's own touch and connection guards a second time before the login
        // starts.
        OnFbLoginButtonClicked();
        LogEvent("Logged In - Facebook");
    } else if (term == "Logout") {
        if (FacebookSDK::_instance != nullptr) FacebookSDK::_instance->LogoutFacebook();
        LogEvent("Logout - Facebook");
    }
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->UpdateLoginTypeToServer();
    // The profile's refresh shows "Logout" again once the login is through.
    if (label != nullptr) sdk::Localisation::Bind(*label, "Login");
    // Comes after the binding so that the label's new term is included.
    sdk::Localisation::LocalizeAll();
}

void ButtonController::OnFetchFbPhoto() {
    if (isMultiTouch() || !CheckInternet()) return;
    StartSocialAction();
    ShowOverlay();
    if (FacebookSDK::_instance != nullptr) FacebookSDK::_instance->OnlyFetchFbPhoto();
}

// ---- sharing -------------------------------------------------------------------------------

void ButtonController::OnShareGamesClicked(const std::string& shareType) {
    if (isMultiTouch() || !CheckInternet()) return;
    const ThirdPartyController* record = Record();
    const std::string gameName = record != nullptr ? record->gameName : "";
    // Stands in whenever no configured text is found: without a record, for an unknown share type,
    // or when the text is empty.
    std::string message = gameName + " is great game...";
    PlayClickSound();
    // Ties a share type to the record's text member and to its event, so a new type needs only one
    // more row.
    struct Kind {
        const char* type;
        std::string ThirdPartyController::*text;
        const char* event;
    };
    static const Kind kKinds[] = {{"intro", &ThirdPartyController::introShareText, "Share Clicked - Intro"},
                                  {"lb", &ThirdPartyController::lbShareText, "Share Clicked - Leaderboard"},
                                  {"gameover", &ThirdPartyController::gameOverShareText, "Share Clicked - Game Over"}};
    for (const Kind& kind : kKinds) {
        // A type found in no row logs no event, yet the default message is still shared.
        if (shareType != kind.type) continue;
        // An empty configured text does not replace the default, so the share never goes out blank
        // on that account.
        if (record != nullptr && !(record->*kind.text).empty()) message = record->*kind.text;
        LogEvent(kind.event);
    }
    if (SocialShare* share = Share()) share->ShowSharingMenuAndroid("Sharing " + gameName, message);
}

void ButtonController::OnRoomSharedClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (!CheckInternet()) return;
    LogEvent("Room Share Clicked");
    // The code is held as a number, so it is checked and turned into digits before it goes into a
    // message.
    const std::string code = RoomCodeDigits(GameObj::roomCode);
    const ThirdPartyController* record = Record();
    SocialShare* share = Share();
    // One exit covers all three causes, and the warning reads the same for each.
    if (code.empty() || record == nullptr || share == nullptr) {
        engine::LogWarning("room share: no room code to share");
        return;
    }
    // With 12345678 as the code, the message is the first text, then "12345678" in quotes, then
    // the second text, each parted by a blank.
    const std::string message =
        record->privateRoomShareText1 + " \"" + code + "\" " + record->privateRoomShareText2;
    // The picture is optional here: without Utility a null image is passed and the share still
    // goes ahead.
    share->ShareTexture2DImage(record->gameName + " - Sharing Room Code via...", record->gameName + " - Room Code",
                               message, Utility::_obj != nullptr ? Utility::_obj->roomShareImage : nullptr);
}

void ButtonController::OnSupportMailClicked() {
    if (isMultiTouch()) return;
    LogEvent("Support Mail Clicked");
    SocialShare* share = Share();
    if (share == nullptr) return;
    const std::string version = app::Application::version();
    // Record() needs no test here, since Share() returned non-null only because the record exists.
    const std::string subject = Record()->gameName + " Android Feedback - Version " + version;
    const std::string body =
        "Including following information would help us improve the game you love playing.\n\n\nYour "
        "Feedback/Issues:\n(write here)\n\n\n\n\n\n\nPlayer Id: " +
        GameObj::UDID + "\nDevice Name: " + app::DeviceInfo::Model() + "\nOS Version: " +
        app::DeviceInfo::OsRelease() + "\nPlatform: " + app::Application::platform() + "\nApp Version: " + version +
        "\nLanguage: English";
    // Passes neither an address nor an answer handler, unlike the redeem mail, so nothing here
    // depends on whether the mail is sent.
    share->SendMailWithoutAttachment(subject, body);
}
