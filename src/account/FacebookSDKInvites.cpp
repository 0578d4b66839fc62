// Invites for coins and the SDK's notice that its dialogs hide the game.
#include <algorithm>
#include <set>
#include <string>

#include "account/FacebookSDK.h"
#include "engine/Time.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "services/ThirdPartyController.h"

namespace {

GameManager* Manager() { return GameManager::_obj; }
ThirdPartyController* Record() { return ThirdPartyController::_instance; }

void HideOverlay() {
    if (IntroController::_instance != nullptr) IntroController::_instance->HideLoadingProgressScreen();
}

void Toast(const std::string& text) {
    if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(text);
}

}  // namespace

void FacebookSDK::DoAppInvite() {
    // Set before the login check so that the request survives a login: FacebookInit leads to
    // AutoCallback, which sees the flag and calls this method again.
    if (Manager() != nullptr) Manager()->fbAppRequest = true;
    if (!Sdk().IsLoggedIn()) {
        FacebookInit(true);
        return;
    }
    const std::string type = Record() != nullptr ? Record()->inviteType : "all";
    sdk::AppRequestOptions request;
    request.message = kInviteMessage;
    // With "all", which is also the fallback when there is no ThirdPartyController, the request
    // keeps its default filters and recipient limit.
    if (type != "all") {
        request.filters = {type};
        request.maxRecipients = 0;
    }
    Sdk().AppRequest(request, Answer(&FacebookSDK::AppRequestCallback));
}

int FacebookSDK::InvitedFriends(const std::string& rawResult) {
    const std::string to = net::LenientJson::Text(net::LenientJson::Parse(rawResult), "to");
    std::set<std::string> friends;
    // Splits at commas; the set drops duplicates, and empty pieces are skipped. "12,,34,12" gives
    // 2. An empty text makes one pass with nothing to insert, then start becomes 1 and the loop
    // ends.
    for (std::size_t start = 0; start <= to.size();) {
        const std::size_t comma = std::min(to.find(',', start), to.size());
        if (comma > start) friends.insert(to.substr(start, comma - start));
        start = comma + 1;
    }
    return static_cast<int>(friends.size());
}

// The outcomes are tested in order: error, cancel, empty answer, then the count. An answer with
// fewer distinct friends than appRequestCountLimit pays nothing and shows no message.
void FacebookSDK::AppRequestCallback(const sdk::AppRequestResult& result) {
    GameManager* manager = Manager();
    if (!result.error.empty()) {
        if (manager != nullptr && manager->isFbBtnClicked) Toast(manager->errorText);
        if (manager != nullptr) manager->isFbBtnClicked = false;
        HideOverlay();
    } else if (result.cancelled) {
        if (manager != nullptr) Toast(manager->appRequestCancelledText);
        HideOverlay();
    } else if (result.rawResult.empty()) {
        HideOverlay();
    } else if (Record() != nullptr && InvitedFriends(result.rawResult) >= Record()->appRequestCountLimit) {
        OnInviteReward();
    }
    if (AudioSources::_instance != nullptr) AudioSources::_instance->Invoke("PlayAndStopIntroMusic", 0.25f);
    // Cleared after every outcome, so the next login does not take this invite for one still
    // waiting.
    if (manager != nullptr) manager->fbAppRequest = false;
}

void FacebookSDK::OnInviteReward() {
    ThirdPartyController* record = Record();
    GameManager* manager = Manager();
    if (record == nullptr || manager == nullptr) return;
    // The multiplied reward uses the limit, not the number invited: with a multiplier of 50 and a
    // limit of 5 it is 250, even for 8 friends. Otherwise the flat appRequestReward is paid.
    const int amount = record->doMultiply == 1 ? record->rewardMultiplier * record->appRequestCountLimit
                                               : record->appRequestReward;
    record->ShowToastMessage(manager->appInstalledText2 + " " + std::to_string(amount));
    manager->CoinTransaction(amount);
}

// Showing the game sets the scale to 1 whatever it was before the dialog, so a different earlier
// scale is not restored.
void FacebookSDK::OnHideVelora(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.f : 0.f); }
