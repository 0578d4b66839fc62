#pragma once
// The refer-and-earn requests, kept for the whole run: the status (the
// player's referral record, counts, blocked and applied states), applying a
// friend's code and redeeming, all posted to one address and told apart by
// their members. Each reply refreshes the intro's refer screen and invite
// button while the intro is the active scene.
//
// inviteChecked: a status reply with "result" true has come; a network
// error clears it, and while it is clear each successful probe of the
// connectivity watcher asks again a second later. A server that refuses
// every own code gets three new codes a second apart, then the next probe's
// ask (ThirdPartyController::RefreshInviteCode).

#include <string>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "net/LenientJson.h"

class InviteChecker : public engine::Behaviour {
public:
    static inline thread_local InviteChecker* _instance = nullptr;

    std::string inviteCheckLink_android = app::Settings::Current().GetString("inviteCheckAddress");
    std::string inviteCheckLink_ios;
    std::string inviteCheckLink;
    bool inviteChecked = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The status request, when online.
    void CallInviteAndEarn();
    // Sends GameObj::REFERRAL_CODE; the own code is refused with a toast.
    void CallCheckInviteCode();
    // The redeem request, when online, with the four counts.
    void CallToRedeemReferrals();

    // A count as the server reads it: 12 as "12".
    static std::string CountText(double count);

private:
    // "uid", "platform" and "device_id", then `member` with `value`.
    static net::Json Body(const char* member, const std::string& value);
    engine::Routine Status();
    engine::Routine Apply();
    engine::Routine Redeem();
    void ReadRecord(const net::Json& reply);
};
