// The handlers of the intro's leaderboard and more-games panels and of the
// pages the configuration names.
#include <algorithm>
#include <cctype>

#include "app/Application.h"
#include "engine/Log.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/state/Utility.h"
#include "services/ThirdPartyController.h"

namespace {

IntroController* Intro() { return IntroController::_instance; }

// Takes a pointer to the member so that the null test for the controller is written once. Without
// a controller the result is an empty string, which OpenDocumentLink refuses like any other bad
// link.
std::string Link(std::string ThirdPartyController::*link) {
    return ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->*link : std::string();
}

// "https://" in any letter case, then an address without blanks or control
// characters.
bool IsHttpsAddress(const std::string& link) {
    static constexpr std::string_view kScheme = "https://";
    // Refuses the bare scheme as well as anything shorter. The test must stay ahead of std::equal,
    // which reads eight characters from the link without checking its length.
    if (link.size() <= kScheme.size()) return false;
    const bool scheme = std::equal(kScheme.begin(), kScheme.end(), link.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
    return scheme && std::none_of(link.begin(), link.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

// True means that the link was handed to OpenURL, not that a page appeared. A refused link is
// logged and, when Utility exists, toasted to the player.
bool ButtonController::OpenDocumentLink(const std::string& link) {
    if (!IsHttpsAddress(link)) {
        engine::LogWarning("link not opened, not an https: address: \"", link, "\"");
        if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(kPageUnavailableText);
        return false;
    }
    app::Application::OpenURL(link);
    return true;
}

void ButtonController::OnLeaderboardClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    // The event is logged only once both guards have let the press through, and before the intro
    // is tested.
    LogEvent("Leaderboard Clicked");
    PlayClickSound();
    if (Intro()) Intro()->ShowLeaderboardScreen();
}

void ButtonController::OnMoreGamesClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    LogEvent("More Games List Show");
    PlayClickSound();
    if (Intro()) Intro()->ShowMoreGamesList();
}

void ButtonController::OnGameClicked(const std::string& appID) {
    LogEvent("On Game Clicked => " + appID);
    OpenStorePage(appID);
}

void ButtonController::OnPrivacyPolicyClicked() {
    if (isMultiTouch()) return;
    LogEvent("Privacy Policy Clicked");
    // The link is looked up at the press, so a value that changes in the controller is used from
    // the next press on.
    OpenDocumentLink(Link(&ThirdPartyController::privacyPolicyLink));
}

void ButtonController::OnFbPageLikeClicked() {
    if (isMultiTouch()) return;
    LogEvent("FB Page Clicked");
    OpenDocumentLink(Link(&ThirdPartyController::fbPageLink));
}

void ButtonController::OnVideoGuideClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    LogEvent("Video Guide Clicked");
    OpenDocumentLink(Link(&ThirdPartyController::videoGuideLink));
}
