/*
 * Builds the redeem mail as one plain text, with the player's blanks above a dashed rule and the
 * record lines below it.
 */
#include "services/ReferralRedeemMail.h"

#include "app/Application.h"
#include "match/state/GameObj.h"
#include "sdk/DeviceInformation.h"
#include "services/InviteChecker.h"
#include "services/ThirdPartyController.h"

// Nothing is rounded here, so the caller passes the count already in whole fives.
std::string ReferralRedeemMail::Body(const ThirdPartyController& t, double roundedCount) {
    // The parentheses of std::string(50, '-') give 50 dashes; braces would make a two-character
    // string.
    return t.mailBodyText1 + "\n" + t.mailBodyText2 + "\n\n\nName: \nPhone: \nLocation: \n\n" + t.mailBodyNote1 +
           "\n\n\n" + std::string(50, '-') + "\n\n\n" + t.mailBodyText3 + "\n\nMy Referral Code: " +
           GameObj::MY_REFER_CODE + "\nRedeemable Referrals Count: " + InviteChecker::CountText(roundedCount) +
           "\nDevice Name: " + sdk::DeviceInformation::Model() + "\nOS Version: " + sdk::DeviceInformation::OsRelease() +
           "\nPlatform: " + app::Application::platform() + "\nApp Version: " + app::Application::version() +
           "\nLanguage: " + app::Application::systemLanguage() + "\nPlayer Id: " + GameObj::UDID +
           "\nPlayer Ref. Id: " + GameObj::DEVICE_ID + "\n\n" + t.mailBodyNote2 + "\n\n-";
}
