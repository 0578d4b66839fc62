// The daily-reward and invite-and-earn handlers of the intro.
#include "app/Application.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "services/DailyRewardManager.h"
#include "services/InviteChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"

namespace {
IntroController* Intro() { return IntroController::_instance; }
void ShowToast(const std::string& text) {
    if (Utility::_obj) Utility::_obj->ShowToastMessage(text);
}
}  // namespace

void ButtonController::OnDailyRewardsClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    DailyRewardManager* daily = DailyRewardManager::_instance;
    if (daily == nullptr) return;
    if (!daily->isDailyRewardFetched) {
        if (GameManager::_obj) ShowToast(GameManager::_obj->loadingText);
        return;
    }
    daily->ShowDailyRewardScreen();
}

void ButtonController::OnInviteEarnClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    LogEvent("Referral Screen Shown");
    if (Intro()) Intro()->ShowInviteEarnScreen();
}

void ButtonController::OnInviteCountClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    LogEvent("Referral Count Checked");
    if (Intro()) Intro()->ShowInviteCountScreen();
}

void ButtonController::OnRefreshInviteCountClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    if (ReferEarnScreen::_instance) ReferEarnScreen::_instance->OnRefreshClicked();
    LogEvent("Referral Count Refreshed");
    if (InviteChecker::_instance) InviteChecker::_instance->Invoke("CallInviteAndEarn", 1);
}

void ButtonController::OnReferralCodeClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (!CheckInternet()) return;
    LogEvent("Referral Code Shown");
    if (Intro()) Intro()->ShowReferralCodeScreen();
}

void ButtonController::OnApplyCodeClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    if (InviteChecker::_instance) InviteChecker::_instance->CallCheckInviteCode();
}

void ButtonController::OnInviteTncClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    if (ThirdPartyController::_instance) app::Application::OpenURL(ThirdPartyController::_instance->inviteTncLink);
}
