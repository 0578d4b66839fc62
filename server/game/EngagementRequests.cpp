/*
 * Answers the daily-reward and referral requests on the records behind c.store. Both entry points
 * read the body fields first, then find the player, authenticate, and only then read or change
 * that player's records. InviteCheck picks one of three private handlers by the key the body
 * holds. A contradictory or unrecognised body throws RequestError, while an unknown friend's code
 * or too few referrals is an ordinary reply.
 */
#include "EngagementRequests.h"

#include "DailyReward.h"
#include "RequestError.h"
#include "UnixTime.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

Json RecordReply(const Referral& r) {
    return {{"result", true},
            {"userInfoExist", true},
            {"userReferExist", true},
            {"refer_code", r.code},
            {"referral_count", r.referralCount},
            {"total_redeemed", r.redeemed},
            {"total_redeemable", r.redeemable},
            {"isBlocked", r.isBlocked ? 1 : 0},
            {"isRedeemed", r.appliedCode.empty() ? 0 : 1},
            {"redeemedCode", r.appliedCode.empty() ? Json(nullptr) : Json(r.appliedCode)},
            {"referCodeValid", true}};
}

Json NoRecordReply(bool userInfoExist) {
    return {{"result", true}, {"userInfoExist", userInfoExist}, {"userReferExist", false}, {"referCodeValid", false}};
}

}  // namespace

bool EngagementRequests::ValidCode(const std::string& code) {
    if (code.size() != kCodeLength) return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

Json EngagementRequests::DailyReward(RequestContext& c) {
    const auto hash = c.body.Text("hash"), did = c.body.Text("dId");
    c.body.Text("pName");
    // "123" collects and "786" only asks for the status. "spinComplete" has to agree: "1" with
    // "123", "0" with "786".
    const bool isCollect = c.body.OneOf("hash_str", {"786", "123"}) == "123";
    if (c.body.OneOf("spinComplete", {"0", "1"}) != (isCollect ? "1" : "0"))
        throw RequestError(400, "\"spinComplete\" does not go with \"hash_str\"");
    auto player = c.store.PlayerByDid(did);
    if (!player) return RequestContext::UnknownPlayer();
    c.Authenticate(*player);
    RequestSignature::VerifyHash(hash, isCollect ? "123" : "786", *player);
    const std::int64_t today = UnixTime::Day(c.nowMicros);
    // A status request succeeds without calling Collect, because || stops at its left side. A
    // collect gives false when today's reward is already taken, and then nothing is saved.
    const bool result = !isCollect || game::DailyReward::Collect(*player, today);
    if (isCollect && result) c.store.SaveReward(*player);
    // Read after Collect, so the reply shows the new state: a first collect answers rewardtaken 1,
    // daynumber 1 and spinComplete_value 0.
    const auto status = game::DailyReward::Of(*player, today);
    return {{"result", result},
            {"rewardtaken", status.takenToday ? 1 : 0},
            {"daynumber", status.dayNumber},
            {"new_date", UnixTime::DateText(today)},
            {"spinComplete_value", status.takenToday ? 0 : 1}};
}

Json EngagementRequests::InviteCheck(RequestContext& c) {
    const auto uid = c.body.Text("uid");
    c.body.Text("platform");
    c.body.Text("device_id");
    const auto kind = c.body.FirstKeyOf({"my_invite_code", "referral_code", "my_referral_code"});
    if (kind.empty()) throw RequestError(400, "the body names no known referral request");
    c.body.Text(kind);
    if (kind == "my_referral_code")
        for (const char* stated : {"total_referral_count", "total_redeemed_count", "total_redeemable_referrals_count",
                                   "total_rounded_redeemable_referrals_count"})
            c.body.Text(stated);
    auto player = c.store.PlayerByUid(uid);
    if (!player) return NoRecordReply(false);
    c.Authenticate(*player);
    if (kind == "my_invite_code") return ReferralStatus(c, *player);
    if (kind == "referral_code") return ApplyCode(c, *player);
    return Redeem(c, *player);
}

Json EngagementRequests::ReferralStatus(RequestContext& c, Player& player) {
    // An existing record wins over the code in the body, so a player's code does not change here
    // once it is stored.
    if (auto record = c.store.ReferralOf(player.id)) return RecordReply(*record);
    // The client's own new code becomes its record when it is well formed and nobody has it yet.
    const auto code = c.body.Text("my_invite_code");
    if (!ValidCode(code) || c.store.ReferralByCode(code)) return NoRecordReply(true);
    Referral record;
    record.playerId = player.id;
    record.code = code;
    c.store.AddReferral(record);
    return RecordReply(record);
}

Json EngagementRequests::ApplyCode(RequestContext& c, Player& player) {
    auto own = c.store.ReferralOf(player.id);
    if (!own) return NoRecordReply(true);
    const auto code = c.body.Text("referral_code");
    // The code is looked up only for a player who has applied none yet and does not name their
    // own. In the other cases friendRecord stays empty, and the reply is the same as for a code
    // nobody has.
    auto friendRecord = own->appliedCode.empty() && code != own->code ? c.store.ReferralByCode(code) : std::nullopt;
    if (friendRecord) {
        own->appliedCode = code;
        ++friendRecord->referralCount;
        ++friendRecord->redeemable;
        // Two records change here: the player's applied code blocks a second use, and the friend's
        // counts grow by one.
        c.store.SaveReferral(*own);
        c.store.SaveReferral(*friendRecord);
    }
    return {{"result", true},
            {"userInfoExist", true},
            {"userReferExist", true},
            {"referCodeValid", friendRecord.has_value()}};
}

Json EngagementRequests::Redeem(RequestContext& c, Player& player) {
    auto own = c.store.ReferralOf(player.id);
    if (!own || own->isBlocked || own->code != c.body.Text("my_referral_code")) return {{"result", false}};
    // Integer division rounds down to a multiple of 5: of 13 redeemable, 10 move and 3 stay. With
    // 4 nothing moves and the answer is false.
    const std::int64_t moved = own->redeemable / kRedeemStep * kRedeemStep;
    if (moved == 0) return {{"result", false}};
    own->redeemable -= moved;
    own->redeemed += moved;
    c.store.SaveReferral(*own);
    return {{"result", true}};
}

}  // namespace game
