#pragma once
// The body of the mail that asks for a voucher for the redeemable referrals:
// the texts of the refer-and-earn document (or their built-in defaults), the
// fields the player fills in, and the record the redemption is checked by
// (own code, the referrals counted in whole fives, the device and the ids).

#include <string>

class ThirdPartyController;

class ReferralRedeemMail {
public:
    static std::string Body(const ThirdPartyController& texts, double roundedCount);
};
