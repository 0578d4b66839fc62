#pragma once
// The invite-and-earn screen's content, one per intro scene: the offer, the
// how-to lines around the own code, the terms, and the referral count with
// its gift box, redeem button and refresh indicator. It is filled only once
// both the texts document and the player's referral record are in; the
// refresh indicator ends then, or when a redeem request fails.
//
// Under `referralCountObj`/"Container": "count", "MSG"/"line1", "img",
// "RedeemNow", "congratsMSG", "RefreshCount" and "refreshBlur".

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
namespace ui {
class Text;
}

class ReferEarnScreen : public engine::Behaviour {
public:
    static inline thread_local ReferEarnScreen* _instance = nullptr;

    // Redeemable referrals from which a voucher can be asked for.
    static constexpr double kRedeemStep = 5;

    // Each with a child "text" that shows its text.
    engine::GameObject* offerValidity = nullptr;
    engine::GameObject* offerDetails = nullptr;
    engine::GameObject* offerInstructions = nullptr;
    engine::GameObject* offerTNC = nullptr;
    ui::Text* gameName = nullptr;
    engine::GameObject* referralCountObj = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void RefreshReferScreen();
    // While the intro is the active scene: its refer screen and its invite button.
    static void RefreshWhileInIntro();
    // The refresh indicator on and the refresh button disabled; OnRefreshEnd
    // the other way round.
    void OnRefreshClicked();
    void OnRefreshEnd();

private:
    engine::GameObject* Counter(const char* path) const;
};
