// The daily-reward and invite-and-earn handlers of the intro.
#include <cmath>

#include "account/SocialShare.h"
#include "app/Application.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/DailyRewardManager.h"
#include "services/InviteChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ReferralRedeemMail.h"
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
    // Until the reward data has been fetched there is nothing to show, so the player gets the
    // loading text as a toast and has to press again later.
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
    // The refer screen reacts first, then the checker is asked to run its method.
    if (ReferEarnScreen::_instance) ReferEarnScreen::_instance->OnRefreshClicked();
    LogEvent("Referral Count Refreshed");
    // The method is given by name, so the compiler will not notice if it is renamed; this string
    // has to change with it.
    if (InviteChecker::_instance) InviteChecker::_instance->Invoke("CallInviteAndEarn", 1);
}

void ButtonController::OnReferralCodeClicked() {
    if (isMultiTouch()) return;
    // The click sounds before the connection is tested, so the press is heard even when offline.
    // The handlers above test the connection first and play no click themselves.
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

void ButtonController::OnInviteClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (!CheckInternet()) return;
    LogEvent("Referral Code Share Clicked");
    ThirdPartyController* record = ThirdPartyController::_instance;
    // Sharing needs the record for the game's name, its share object for the call and Utility for
    // the picture. The tests run from left to right, so _socialShare is read only from a record
    // that exists.
    if (record == nullptr || record->_socialShare == nullptr || Utility::_obj == nullptr) return;
    const std::string& game = record->gameName;
    record->_socialShare->ShareTexture2DImage(
        game + " - Sharing Referral Code via...", game + " - Invite And Earn",
        "Join me on " + game + ", a famous and popular Board Game.\nEnter my code (" + GameObj::MY_REFER_CODE +
            ") on invite and earn screen.\nOn 5 successful invite redeemed we can get Amazon Gift Vouchers.",
        Utility::_obj->inviteShareImage);
}

// Works in two stages: the handler rounds the count and sends the mail, and the redeeming itself
// waits for the mail's answer.
void ButtonController::OnRedeemClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    ThirdPartyController* record = ThirdPartyController::_instance;
    if (record == nullptr) return;
    const double count = record->totalRedeemableCount;
    // Rounds down to a whole multiple of the redeem step by taking off the remainder. If the step
    // were 5, a count of 13 would give 13 - 3 = 10, and a count of 4 would give 0. The result
    // stays in GameObj, where it outlives this handler.
    GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT = count - std::fmod(count, ReferEarnScreen::kRedeemStep);
    // Built after the rounding, since the mail states the rounded count and not the raw one.
    const std::string body = ReferralRedeemMail::Body(*record, GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT);
    LogEvent("Redeemed Coupons Clicked");
    if (record->_socialShare == nullptr) return;
    // The mail carries the device's ids: it goes to the configured redeem
    // address only, and a mail not sent redeems nothing.
    record->_socialShare->SendMailWithoutAttachment(record->mailSubject, body, record->referralRedeemMail,
                                                    [](sdk::MailResult result) {
                                                        // The answer comes through a callback that captures
                                                        // nothing, so the checker is looked up when it runs
                                                        // and may be null by then. Any result other than
                                                        // Sent leaves the referrals unredeemed.
                                                        if (result == sdk::MailResult::Sent && InviteChecker::_instance)
                                                            InviteChecker::_instance->CallToRedeemReferrals();
                                                    });
}
