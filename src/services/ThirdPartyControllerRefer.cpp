// The settings record's refer-and-earn part: the own referral code and the
// texts document.
#include <random>
#include <string>

#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"
#include "services/InviteChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;
using prefs::PlayerPrefs;

namespace {

constexpr std::size_t kCodeLength = 12;
constexpr const char* kBullet = "\u2022 ";

}  // namespace

void ThirdPartyController::RequestInitInviteCode() {
    if (PlayerPrefs::GetString("MY_REFER_CODE").empty()) PlayerPrefs::SetString("MY_REFER_CODE", UniqueReferID());
    GameObj::MY_REFER_CODE = PlayerPrefs::GetString("MY_REFER_CODE");
}

// The first 12 of the 62 characters in a random order. The order comes from
// fresh randomness of the system, not from the game's seeded draws, which
// the code must not shift.
std::string ThirdPartyController::UniqueReferID() {
    std::string pool;
    for (char c = 'A'; c <= 'Z'; ++c) pool += c;
    for (char c = 'a'; c <= 'z'; ++c) pool += c;
    for (char c = '0'; c <= '9'; ++c) pool += c;
    static thread_local std::mt19937_64 fresh{std::random_device{}()};
    for (std::size_t i = 0; i < kCodeLength; ++i)
        std::swap(pool[i], pool[std::uniform_int_distribution<std::size_t>(i, pool.size() - 1)(fresh)]);
    return pool.substr(0, kCodeLength);
}

void ThirdPartyController::RefreshInviteCode(const std::string& _inviteCode) {
    std::string code = _inviteCode;
    if (code.empty()) {
        code = UniqueReferID();
        ++freshInviteCodes;
    } else {
        freshInviteCodes = 0;
    }
    PlayerPrefs::SetString("MY_REFER_CODE", code);
    GameObj::MY_REFER_CODE = code;
    // A server that refuses every code is asked again by the watcher's next
    // probe, not every second.
    if (_inviteCode.empty() && freshInviteCodes < kFreshInviteCodesInARow && InviteChecker::_instance != nullptr)
        InviteChecker::_instance->Invoke("CallInviteAndEarn", 1);
}

engine::Routine ThirdPartyController::FetchReferEarnData() {
    if (jsonReferUrl.empty()) co_return;  // a deployment names it in its settings file
    auto request = net::HttpClient::Current().Get(jsonReferUrl);
    co_await request;
    if (request->isError()) {
        engine::LogWarning("refer-and-earn texts: download failed (", request->error(), ")");
        co_return;
    }
    if (!ReadReferDocument(request->text())) co_return;
    // The flag first: the invite button and the screen wait for it.
    isReferJSONFetched = true;
    ReferEarnScreen::RefreshWhileInIntro();
}

bool ThirdPartyController::ReadReferDocument(std::string_view document) {
    const net::Json json = LenientJson::Parse(document);
    const net::Json* r = json.is_discarded() ? nullptr : LenientJson::Object(json, "result");
    if (r == nullptr || !LenientJson::Bool(*r, "success")) return false;
    const struct {
        const char* key;
        std::string* field;
        bool bulleted;
    } members[] = {
        {"offerValidity", &offerValidity, false},   {"offerValidityFormatted", &offerValidityFormatted, false},
        {"offerValidityText1", &offerValidityText1, false}, {"offerDetailsText1", &offerDetailsText1, false},
        {"offerHowText1", &offerHowText1, true},    {"offerHowText2_1", &offerHowText2_1, true},
        {"offerHowText2_2", &offerHowText2_2, false}, {"offerHowText3", &offerHowText3, true},
        {"termsText1", &termsText1, true},          {"termsText2", &termsText2, true},
        {"termsText3", &termsText3, true},          {"termsText4", &termsText4, true},
        {"termsText5", &termsText5, true},          {"termsText6", &termsText6, true},
        {"termsText7", &termsText7, true},          {"termsText8", &termsText8, true},
        {"mailBodyText1", &mailBodyText1, false},   {"mailBodyText2", &mailBodyText2, false},
        {"mailBodyText3", &mailBodyText3, false},   {"mailBodyNote1", &mailBodyNote1, false},
        {"mailBodyNote2", &mailBodyNote2, false},   {"mailSubject", &mailSubject, false},
        {"emailTo", &emailTo, false},
    };
    for (const auto& member : members)
        *member.field = (member.bulleted ? kBullet : "") + LenientJson::Text(*r, member.key);
    return true;
}
