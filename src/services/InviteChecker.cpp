/*
 * Sends the referral requests and spreads the replies over the settings record, GameObj's static
 * fields and the screens. The Call methods test connectivity and start a coroutine, which suspends
 * until the reply and only then looks up the objects it updates, since they may have gone in the
 * meantime. Redeem takes no counts from its own reply but schedules a new status request, so the
 * counts are written in one place, ReadRecord.
 */
#include "services/InviteChecker.h"

#include <cmath>
#include <sstream>

#include "account/ServerExchange.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "match/state/Utility.h"
#include "services/InternetChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;

namespace {

ThirdPartyController* Record() { return ThirdPartyController::_instance; }

// Takes a pointer to the member and not the text, so GameManager is read only after its null
// check.
void Toast(std::string GameManager::*text) {
    if (Utility::_obj != nullptr && GameManager::_obj != nullptr) Utility::_obj->ShowToastMessage(GameManager::_obj->*text);
}

}  // namespace

void InviteChecker::Awake() {
    if (!PersistentInstance::Claim(_instance, this)) return;
    Method("CallInviteAndEarn", [this] { CallInviteAndEarn(); });
}

// The requests post to inviteCheckLink, which is empty until this has run.
void InviteChecker::Start() { inviteCheckLink = inviteCheckLink_android; }

void InviteChecker::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

std::string InviteChecker::CountText(double count) {
    // The size is tested before the cast, since converting a double that long long cannot hold is
    // undefined. The finite test keeps infinity and NaN out.
    if (std::isfinite(count) && count == std::floor(count) && std::fabs(count) < 1e15)
        return std::to_string(static_cast<long long>(count));
    std::ostringstream text;
    // Seventeen digits are enough to read back the same double: 2.5 stays 2.5, while 0.1 becomes
    // 0.10000000000000001.
    text.precision(17);
    text << count;
    return text.str();
}

net::Json InviteChecker::Body(const char* member, const std::string& value) {
    return {{"uid", GameObj::UDID}, {"platform", GameObj::PLATFORM}, {"device_id", GameObj::DEVICE_ID}, {member, value}};
}

void InviteChecker::CallInviteAndEarn() {
    if (InternetChecker::isConnectInternet()) StartCoroutine(Status());
}

void InviteChecker::CallCheckInviteCode() {
    // Compared before the connectivity test, so the own code is refused offline as well.
    if (GameObj::REFERRAL_CODE == GameObj::MY_REFER_CODE) {
        Toast(&GameManager::ownCodeRedeemText);
        return;
    }
    if (InternetChecker::isConnectInternet()) StartCoroutine(Apply());
}

void InviteChecker::CallToRedeemReferrals() {
    if (!InternetChecker::isConnectInternet()) return;
    // Its counterpart is OnRefreshEnd, which Redeem calls when the request fails.
    if (ReferEarnScreen::_instance != nullptr) ReferEarnScreen::_instance->OnRefreshClicked();
    StartCoroutine(Redeem());
}

engine::Routine InviteChecker::Status() {
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(inviteCheckLink, Body("my_invite_code", GameObj::MY_REFER_CODE)),
                                   reply);
    if (!reply.ok) {
        inviteChecked = false;
        co_return;
    }
    // A reply without a true result leaves inviteChecked as it was; only a failed request clears
    // it.
    if (!reply.Result() || Record() == nullptr) co_return;
    // Marks a reply that left the player without an accepted code. While freshInviteCodes is under
    // the limit, inviteChecked still becomes true, so the watcher adds no request of its own to
    // the repeated ones.
    bool askedAgain = false;
    if (LenientJson::Bool(reply.json, "userInfoExist")) {
        if (LenientJson::Bool(reply.json, "userReferExist")) {
            ReadRecord(reply.json);
            askedAgain = LenientJson::Text(reply.json, "refer_code").empty();
        } else if (!LenientJson::Bool(reply.json, "referCodeValid")) {
            // The server has no referral record and refuses the code, so the empty text makes the
            // settings record take a new one.
            Record()->RefreshInviteCode("");
            askedAgain = true;
        }
    }
    // Past the new codes in a row, the watcher's next probe asks.
    inviteChecked = !askedAgain || Record()->freshInviteCodes < ThirdPartyController::kFreshInviteCodesInARow;
    ReferEarnScreen::RefreshWhileInIntro();
}

void InviteChecker::ReadRecord(const net::Json& reply) {
    // Needs a settings record: Status has checked for one, and nothing suspends between that check
    // and this call.
    ThirdPartyController& record = *Record();
    record.RefreshInviteCode(LenientJson::Text(reply, "refer_code"));
    // Each count goes to both the record and GameObj, because Redeem builds its request from
    // GameObj.
    record.totalReferralCount = GameObj::TOTAL_REFERRALS_COUNT = LenientJson::Number(reply, "referral_count");
    record.totalRedeemedCount = GameObj::TOTAL_REDEEMED_COUNT = LenientJson::Number(reply, "total_redeemed");
    record.totalRedeemableCount = GameObj::TOTAL_REDEEMABLE_REFERRALS_COUNT = LenientJson::Number(reply, "total_redeemable");
    record.isMeBlocked = LenientJson::Int(reply, "isBlocked");
    record.isRedeemed = LenientJson::Int(reply, "isRedeemed");
    const net::Json* applied = LenientJson::Find(reply, "redeemedCode");
    // An absent or null code leaves the earlier redeemedCode in place.
    if (record.isRedeemed == 1 && applied != nullptr && !applied->is_null()) record.redeemedCode = LenientJson::TextOf(*applied);
    record.isReferValuesFetched = true;
}

engine::Routine InviteChecker::Apply() {
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(inviteCheckLink, Body("referral_code", GameObj::REFERRAL_CODE)),
                                   reply);
    // These cases end without a toast; the player is told only about a code the server calls
    // invalid.
    if (!reply.Result() || !LenientJson::Bool(reply.json, "userInfoExist") ||
        !LenientJson::Bool(reply.json, "userReferExist") || Record() == nullptr)
        co_return;
    if (!LenientJson::Bool(reply.json, "referCodeValid")) {
        Toast(&GameManager::invalidReferralCodeText);
        co_return;
    }
    Record()->isRedeemed = 1;
    Record()->redeemedCode = GameObj::REFERRAL_CODE;
    // Cleared only after the record has taken its copy, and before the referral screen is shown
    // again.
    GameObj::REFERRAL_CODE.clear();
    if (IntroController::_instance != nullptr) IntroController::_instance->ShowReferralCodeScreen();
    Toast(&GameManager::referralCodeSuccessText);
    Record()->LogEvents("Referral code applied successfully");
}

engine::Routine InviteChecker::Redeem() {
    net::Json body = Body("my_referral_code", GameObj::MY_REFER_CODE);
    // The counts are sent as text, as the last status reply left them in GameObj.
    body["total_referral_count"] = CountText(GameObj::TOTAL_REFERRALS_COUNT);
    body["total_redeemed_count"] = CountText(GameObj::TOTAL_REDEEMED_COUNT);
    body["total_redeemable_referrals_count"] = CountText(GameObj::TOTAL_REDEEMABLE_REFERRALS_COUNT);
    body["total_rounded_redeemable_referrals_count"] = CountText(GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT);
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(inviteCheckLink, body), reply);
    if (!reply.ok) {
        if (ReferEarnScreen::_instance != nullptr) ReferEarnScreen::_instance->OnRefreshEnd();
        co_return;
    }
    // Runs the method by the name Awake registered; the status reply then brings the new counts
    // and refreshes the screen.
    Invoke("CallInviteAndEarn", 1);
}
