// Refer-and-earn against the test HTTP server on the virtual clock: the own
// code, the texts document, the status, applying a friend's code, redeeming,
// and the invite-and-earn screen and its panels by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/AppContext.h"
#include "app/Toast.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "net/LenientJson.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/DeviceInformation.h"
#include "sdk/EventLog.h"
#include "sdk/MailComposer.h"
#include "sdk/ShareSheet.h"
#include "services/InternetChecker.h"
#include "services/InviteChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;
using Reply = fixtures::TestHttpServer::Reply;

namespace {

// Status, apply and redeem requests all go to this one path, so counts of requests here cover the
// three kinds together.
constexpr const char* kInvite = "/inviteCheck.php";
constexpr const char* kTexts = "/documents/refer.json";
constexpr const char* kScreen = "Canvas/InviteEarnScreen";
// The two panels lie inside the invite screen; the tests append the names of their parts to these
// paths.
constexpr const char* kCount = "Canvas/InviteEarnScreen/GetReferralCount/Container";
constexpr const char* kCode = "Canvas/InviteEarnScreen/RedeemReferralCode/Container";

Reply Json(std::string body) { return {200, std::move(body)}; }

// A status reply with the player's record.
std::string Record(const std::string& code, int redeemable, int blocked = 0, int applied = 0,
                   const std::string& appliedCode = "null") {
    // The counts hang together: 3 are already redeemed, so a redeemable 12 gives a referral count
    // of 15. appliedCode is inserted as it stands, so a code must bring its own quotes while null
    // goes without.
    return R"({"result":true,"userInfoExist":true,"userReferExist":true,"refer_code":")" + code +
           R"(","referral_count":)" + std::to_string(redeemable + 3) + R"(,"total_redeemed":3,"total_redeemable":)" +
           std::to_string(redeemable) + R"(,"isBlocked":)" + std::to_string(blocked) + R"(,"isRedeemed":)" +
           std::to_string(applied) + R"(,"redeemedCode":)" + appliedCode + R"(,"referCodeValid":true})";
}
std::string NoRecord(bool codeValid) {
    // The device is known but has no referral record yet. codeValid tells whether the server takes
    // the code that was sent or wants another one.
    return std::string(R"({"result":true,"userInfoExist":true,"userReferExist":false,"referCodeValid":)") +
           (codeValid ? "true" : "false") + "}";
}
std::string ApplyReply(bool valid, bool referExist = true) {
    // Here referCodeValid is about the friend's code. referExist false stands for a server without
    // a referral record for this player, in which case even a valid code is not applied.
    return std::string(R"({"result":true,"userInfoExist":true,"userReferExist":)") + (referExist ? "true" : "false") +
           R"(,"referCodeValid":)" + (valid ? "true" : "false") + "}";
}

// The lines come without bullets, which the reader adds. The first how-to line ends in a blank and
// the second does not, and emailTo names an address the redeem mail must not use.
const char* const kDocument = R"({"result":{"success":true,"offerValidity":"2026-12-31",
  "offerValidityFormatted":"31 Dec 2026","offerValidityText1":"Offer valid till 31 Dec 2026",
  "offerDetailsText1":"Invite 5 friends","offerHowText1":"Share your code ","offerHowText2_1":"Your friend enters",
  "offerHowText2_2":"in the game","offerHowText3":"Five friends earn a voucher",
  "termsText1":"T1","termsText2":"T2","termsText3":"T3","termsText4":"T4","termsText5":"T5","termsText6":"T6",
  "termsText7":"T7","termsText8":"T8","mailBodyText1":"M1","mailBodyText2":"M2","mailBodyText3":"M3",
  "mailBodyNote1":"N1","mailBodyNote2":"N2","mailSubject":"Redeem","emailTo":"someone@example.com"}})";

bool ValidCode(const std::string& code) {
    // The set drops repeated characters, so its size of 12 means that all are different:
    // "OWNCODE12345" would fail for its second O. The cast is needed because isalnum is undefined
    // for negative char values.
    return code.size() == 12 && std::set<char>(code.begin(), code.end()).size() == 12 &&
           std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Holds the server in a base class, because bases are built before members. It stands first in the
// list of ReferAndEarn, so http is running when its addresses go into the configuration passed to
// MenuFixture, and it is destroyed after the menu.
struct ReferServer {
    fixtures::TestHttpServer http;
};

// Boots the menu with the invite and texts addresses pointing at the test server, and offers the
// steps the tests share: queue a reply, trigger the request, wait until it has been read, then
// look at screen, toasts and log.
class ReferAndEarn : protected ReferServer, public fixtures::MenuFixture {
protected:
    ReferAndEarn()
        : MenuFixture(R"({"gameServerBaseAddress": "http://127.0.0.1:9/", "inviteCheckAddress": ")" + http.Url(kInvite) +
                      R"(", "referDocumentUrl": ")" + http.Url(kTexts) + "\"}") {
        // A static value that would carry a code typed in one test over into the next.
        GameObj::REFERRAL_CODE.clear();
    }

    // This and Checker() dereference the live instance, so a test must call Boot() before using
    // either.
    static ThirdPartyController& R() { return *ThirdPartyController::_instance; }
    static InviteChecker& Checker() { return *InviteChecker::_instance; }

    std::size_t Asked() const { return http.receivedAt(kInvite).size(); }
    // Every reply in and read, and three seconds more for what it would start.
    void Settled() {
        // Follow-up requests start a second after a reply, so one wait would miss them. Each pass
        // reads what is in and then lets a second go by for the next request to start.
        for (int pass = 0; pass < 3; ++pass) {
            DeliverUntil([] { return net::HttpClient::Current().Settle(0.05); }, 20);
            host.RunFor(1);
        }
    }
    void OpenScreen() {
        IntroController::_instance->ShowInviteEarnScreen();
        host.Step(2);
    }
    // Needs at least one request at the invite path, since back() on an empty list is undefined.
    net::Json LastBody() const { return net::LenientJson::Parse(http.receivedAt(kInvite).back().body); }
    // Sends `reply` to a status request and waits for it to be read.
    void Status(const Reply& reply) {
        const std::size_t before = Asked();
        // A queued reply answers one request and goes before the reply set with Serve, so it must
        // be in place before the call that sends the request.
        http.Queue(kInvite, reply);
        Checker().CallInviteAndEarn();
        ASSERT_TRUE(DeliverUntil([&] { return Asked() > before; }));
        // At this point the server has the request, but the client may not have read the reply
        // yet. Settling the client and two steps let the reply take effect on the screen.
        DeliverUntil([] { return net::HttpClient::Current().Settle(0.05); }, 20);
        host.Step(2);
    }
    // The intro with the texts in and the player's record as `record`.
    void IntroWith(const std::string& record) {
        // Served before Boot, which starts the fetch of the texts.
        http.Serve(kTexts, Json(kDocument));
        Boot();
        ASSERT_TRUE(DeliverUntil([] { return ThirdPartyController::_instance->isReferJSONFetched; }));
        Open("IntroScreen");
        Status(Json(record));
        // An ASSERT inside Status leaves just that helper, so the outcome is checked again here. A
        // failure here likewise returns to the test without ending it.
        ASSERT_TRUE(R().isReferValuesFetched);
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        // A missing or hidden object gives a text that no label has, so the comparison fails with
        // a readable message and not on a null pointer.
        return object != nullptr ? object->GetComponent<ui::Text>()->text : "<hidden>";
    }
    static std::string LastToast() {
        const auto& shown = app::Toast::Current().shown();
        return shown.empty() ? "" : shown.back().text;
    }
    static bool Interactable(const std::string& path) {
        // The path must name an existing button, as nothing here checks for null.
        return engine::GameObject::FindInScenes(path)->GetComponent<ui::Button>()->interactable;
    }
    static bool Logged(const std::string& event) {
        // Searches the whole log, so an event from earlier in the same test counts too; inside a
        // loop this proves the first pass and not the later ones.
        const auto lines = sdk::EventLog::Read();
        return std::find(lines.begin(), lines.end(), "session\tevent Velora : " + event) != lines.end();
    }
    static ui::InputField& CodeField() {
        return *engine::GameObject::FindInScenes(std::string(kCode) + "/codeSpace/code")->GetComponent<ui::InputField>();
    }
};

TEST_F(ReferAndEarn, TheOwnCodeIsMadeOnceAndKept) {
    Boot();
    const std::string code = GameObj::MY_REFER_CODE;
    EXPECT_TRUE(ValidCode(code)) << code;
    EXPECT_EQ(PlayerPrefs::GetString("MY_REFER_CODE"), code);
    // Asks as a new start would: the stored code must win over making another.
    R().RequestInitInviteCode();
    EXPECT_EQ(GameObj::MY_REFER_CODE, code) << "a stored code is kept";
    std::set<std::string> codes;
    for (int i = 0; i < 200; ++i) {
        const std::string fresh = R().UniqueReferID();
        EXPECT_TRUE(ValidCode(fresh)) << fresh;
        codes.insert(fresh);
    }
    // Leaves room for a few chance repeats among 200 codes, but fails a generator that varies
    // little.
    EXPECT_GT(codes.size(), 195u);
}

TEST_F(ReferAndEarn, TheRequestsCarryTheDeviceAndTheirMembersInOrder) {
    IntroWith(Record("OWNCODE12345", 12));
    // The first status brought the server's code; this second request must already send that code
    // and not the one made at start.
    Status(Json(Record("OWNCODE12345", 12)));
    // Compared as raw text, so the order of the members counts as well as their values.
    EXPECT_EQ(http.receivedAt(kInvite).back().body,
              R"({"uid":")" + GameObj::UDID + R"(","platform":")" + GameObj::PLATFORM + R"(","device_id":")" +
                  GameObj::DEVICE_ID + R"(","my_invite_code":"OWNCODE12345"})");
    // Set by hand because no redeem tap runs here to round the 12 down to whole fives.
    GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT = 10;
    http.Queue(kInvite, Json(R"({"result":true})"));
    // Queued behind the redeem reply, so it answers the status request that follows and brings the
    // redeemable count down to 2.
    http.Queue(kInvite, Json(Record("OWNCODE12345", 2)));
    Checker().CallToRedeemReferrals();
    ASSERT_TRUE(DeliverUntil([&] { return Asked() == 3; }));
    const net::Json redeem = LastBody();
    EXPECT_EQ(redeem["my_referral_code"], "OWNCODE12345");
    // The counts travel as strings, not numbers: 15 in total is 12 redeemable plus 3 redeemed.
    EXPECT_EQ(redeem["total_referral_count"], "15");
    EXPECT_EQ(redeem["total_redeemed_count"], "3");
    EXPECT_EQ(redeem["total_redeemable_referrals_count"], "12");
    EXPECT_EQ(redeem["total_rounded_redeemable_referrals_count"], "10");
    // Every redeem reply asks for the counts a second later.
    host.RunFor(0.8);
    // Nothing may have been sent 0.8 seconds after the redeem reply.
    EXPECT_EQ(Asked(), 3u);
    ASSERT_TRUE(DeliverUntil([&] { return Asked() == 4; }));
    DeliverUntil([] { return ThirdPartyController::_instance->totalRedeemableCount == 2; });
    EXPECT_EQ(R().totalRedeemableCount, 2);
}

// One status reply with the state before and after it: whether the status counts as checked,
// whether the record was read, which own code remains and whether another request follows.
struct StatusCase {
    const char* what;
    Reply reply;
    bool checkedBefore, checked;
    bool recordIn;
    // "KEPT" stands for the code set before each case; other text is the exact code expected.
    const char* ownCode;  // "*" for a new random one
    bool asksAgain;
};

TEST_F(ReferAndEarn, StatusRepliesTakeTheRecordOrMakeANewCode) {
    const std::vector<StatusCase> cases = {
        {"network error", {500, "{}"}, true, false, false, "KEPT", false},
        {"result false", Json(R"({"result":false})"), false, false, false, "KEPT", false},
        {"unknown device", Json(R"({"result":true,"userInfoExist":false})"), false, true, false, "KEPT", false},
        {"the record", Json(Record("SERVERcode12", 4, 0, 1, "\"FRIENDcode12\"")), false, true, true, "SERVERcode12",
         false},
        {"the record without a code", Json(Record("", 4)), false, true, true, "*", true},
        {"no record, code refused", Json(NoRecord(false)), false, true, false, "*", true},
        {"no record, code taken", Json(NoRecord(true)), false, true, false, "KEPT", false},
    };
    http.Serve(kInvite, Json(NoRecord(true)));  // the answer to an ask again
    Boot();
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case the same code, in memory and in the preferences, so a change can only
        // come from this case's reply.
        R().RefreshInviteCode("KEPTcode1234");
        R().isReferValuesFetched = false;
        Checker().inviteChecked = c.checkedBefore;
        Status(c.reply);
        EXPECT_EQ(Checker().inviteChecked, c.checked);
        EXPECT_EQ(R().isReferValuesFetched, c.recordIn);
        const std::string own = PlayerPrefs::GetString("MY_REFER_CODE");
        // The code in memory and the stored one must not drift apart, whichever way the reply
        // went.
        EXPECT_EQ(GameObj::MY_REFER_CODE, own);
        if (std::string(c.ownCode) == "*") {
            EXPECT_NE(own, "KEPTcode1234");
            EXPECT_TRUE(ValidCode(own)) << own;
        } else if (std::string(c.ownCode) == "KEPT") {
            EXPECT_EQ(own, "KEPTcode1234");
        } else {
            EXPECT_EQ(own, c.ownCode);
        }
        if (c.recordIn) {
            EXPECT_EQ(R().totalRedeemableCount, 4);
            // Record adds 3 to the redeemable 4, giving 7.
            EXPECT_EQ(GameObj::TOTAL_REFERRALS_COUNT, 7);
            EXPECT_EQ(R().isMeBlocked, 0);
        }
        const std::size_t asked = Asked();
        // Goes past the one-second wait before a repeated request, so a missing or an unwanted one
        // shows in the count.
        host.RunFor(1.2);
        DeliverUntil([] { return net::HttpClient::Current().Settle(0.05); }, 20);
        host.Step(2);
        EXPECT_EQ(Asked(), asked + (c.asksAgain ? 1 : 0));
        // New codes are limited to three in a row; without the reset the two cases that make one
        // would share that allowance.
        R().freshInviteCodes = 0;
    }
    // Set by the fourth case. The record after it carried null, which left the earlier code in
    // place.
    EXPECT_EQ(R().redeemedCode, "FRIENDcode12");
}

// A server that refuses every code gets three new codes a second apart; the
// status is then left unchecked, so the watcher's next probe asks.
TEST_F(ReferAndEarn, ARefusingServerGetsThreeNewCodesThenTheProbeAsks) {
    http.Serve(kInvite, Json(NoRecord(false)));
    Boot();
    Checker().CallInviteAndEarn();
    ASSERT_TRUE(DeliverUntil([&] { return Asked() == 3; }));
    // Three more seconds are longer than the wait between two tries, so a fourth request would
    // show up here.
    Settled();
    EXPECT_EQ(Asked(), 3u);
    EXPECT_FALSE(Checker().inviteChecked);
    // Stands in for a successful probe. As the status is unchecked, the call must send the request
    // again.
    InternetChecker::instance()->InternetAvailable();
    ASSERT_TRUE(DeliverUntil([&] { return Asked() == 4; }));
    Settled();
    EXPECT_EQ(Asked(), 4u);
}

TEST_F(ReferAndEarn, TheTextsDocumentBulletsTheHowToLinesAndTermsAndShowsTheInviteButtonAtOnce) {
    // The half-second delay lets the intro open before the texts arrive, so the button is first
    // seen missing and then appears.
    http.Serve(kTexts, Reply{200, kDocument, "application/json", 0.5});
    Boot();
    // The button needs this switch, the country, the India flag and the texts. Three are set here,
    // which leaves the document as the last one missing.
    R().isInviteAndEarnOn = 1;
    GameObj::COUNTRY_NAME = "IN";
    GameManager::_obj->isIndia = true;
    Open("IntroScreen");
    EXPECT_FALSE(Shown("Canvas/Menu/InviteEarnButton"));
    ASSERT_TRUE(DeliverUntil([] { return ThirdPartyController::_instance->isReferJSONFetched; }));
    host.Step();
    EXPECT_TRUE(Shown("Canvas/Menu/InviteEarnButton")) << "the reply shows the button while the intro is open";
    EXPECT_EQ(R().offerHowText1, "\u2022 Share your code ");
    EXPECT_EQ(R().offerHowText2_1, "\u2022 Your friend enters");
    // Continues the line begun by offerHowText2_1, so it gets no bullet of its own.
    EXPECT_EQ(R().offerHowText2_2, "in the game");
    EXPECT_EQ(R().offerHowText3, "\u2022 Five friends earn a voucher");
    EXPECT_EQ(R().termsText8, "\u2022 T8");
    EXPECT_EQ(R().offerValidityText1, "Offer valid till 31 Dec 2026");
    EXPECT_EQ(R().mailSubject, "Redeem");
    // A document without success is refused as a whole: the call returns false and the subject
    // read earlier stays.
    EXPECT_FALSE(R().ReadReferDocument(R"({"result":{"success":false,"mailSubject":"x"}})"));
    EXPECT_EQ(R().mailSubject, "Redeem");

    // The button only where the offer runs.
    for (auto [country, india] : {std::pair{"GB", true}, std::pair{"IN", false}}) {
        GameObj::COUNTRY_NAME = country;
        GameManager::_obj->isIndia = india;
        IntroController::_instance->ShowHideInviteBtn();
        EXPECT_FALSE(Shown("Canvas/Menu/InviteEarnButton")) << country << india;
    }
}

// What is typed, whether the record is in, and what must follow: the code kept, the state of the
// apply button and whether the own-code toast appears.
struct TypedCode {
    const char* what;
    std::string typed;
    bool recordIn;
    std::string referralCode;
    bool applyEnabled;
    bool ownToast;
};

TEST_F(ReferAndEarn, ATypedCodeIsAFriendsCodeAtTwelveCharactersThatAreNotTheOwnCode) {
    IntroWith(Record("OwnCode12345", 0));
    OpenScreen();
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    // Length is judged after blanks at the ends are cut, and a text of any length but twelve
    // leaves the code empty. The own code is stored yet can't be applied. The comparison minds
    // case, so "ownCode12345" passes as a friend's.
    const std::vector<TypedCode> cases = {
        {"eleven", "Friend12345", true, "", false, false},
        {"twelve", "Friend123456", true, "Friend123456", true, false},
        {"thirteen", "Friend1234567", true, "", false, false},
        {"the own code", "OwnCode12345", true, "OwnCode12345", false, true},
        {"the own code with blanks", "  OwnCode12345 ", true, "OwnCode12345", false, true},
        {"the own code, one letter changed in case", "ownCode12345", true, "ownCode12345", true, false},
        {"before the record", "Friend123456", false, "Friend123456", false, false},
    };
    for (const TypedCode& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the record even a good code leaves the button disabled, though the code itself
        // is kept.
        R().isReferValuesFetched = c.recordIn;
        const std::size_t toasts = app::Toast::Current().shown().size();
        CodeField().SetText(c.typed);
        EXPECT_EQ(GameObj::REFERRAL_CODE, c.referralCode);
        EXPECT_EQ(Interactable(std::string(kCode) + "/codeSpace/ApplyBtn"), c.applyEnabled);
        // Needs both a new toast and the right text, because the toast of an earlier case is still
        // the last one shown.
        EXPECT_EQ(app::Toast::Current().shown().size() > toasts && LastToast() == "You can not enter your own code",
                  c.ownToast);
    }
}

// sent is false where the code is turned down before a request goes out; an empty toast means that
// none may appear.
struct ApplyCase {
    const char* what;
    std::string code;
    Reply reply;
    bool sent;
    bool applied;
    const char* toast;
};

TEST_F(ReferAndEarn, ApplyingAFriendsCode) {
    // The good code comes last because success stays: isRedeemed would remain 1 and spoil the
    // checks of cases after it.
    const std::vector<ApplyCase> cases = {
        {"the own code", "OwnCode12345", Json(ApplyReply(true)), false, false, "You can not redeem your own code"},
        {"a bad code", "Nobody123456", Json(ApplyReply(false)), true, false, "Please enter a valid referral code"},
        {"the server has no record", "Friend123456", Json(ApplyReply(true, false)), true, false, ""},
        {"refused", "Friend123456", Json(R"({"result":false})"), true, false, ""},
        {"a server error", "Friend123456", {500, "{}"}, true, false, ""},
        {"a good code", "Friend123456", Json(ApplyReply(true)), true, true, "Referral code redeemed successfully"},
    };
    IntroWith(Record("OwnCode12345", 0));
    OpenScreen();
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t asked = Asked();
        const std::size_t toasts = app::Toast::Current().shown().size();
        CodeField().SetText(c.code);
        // Set directly after typing, so the check gets exactly this code whatever the input field
        // made of it.
        GameObj::REFERRAL_CODE = c.code;
        // Queued only when a request is expected; otherwise the reply would stay behind and answer
        // the next case.
        if (c.sent) http.Queue(kInvite, c.reply);
        Checker().CallCheckInviteCode();
        if (c.sent) {
            ASSERT_TRUE(DeliverUntil([&] { return Asked() > asked; }));
        }
        DeliverUntil([] { return net::HttpClient::Current().Settle(0.05); }, 20);
        host.Step(3);
        EXPECT_EQ(Asked(), asked + (c.sent ? 1 : 0));
        EXPECT_EQ(R().isRedeemed == 1, c.applied);
        if (*c.toast != '\0') {
            EXPECT_EQ(LastToast(), c.toast);
        } else {
            EXPECT_EQ(app::Toast::Current().shown().size(), toasts);
        }
    }
    EXPECT_EQ(R().redeemedCode, "Friend123456");
    // Once applied, the code moves to redeemedCode and the typed one is cleared.
    EXPECT_EQ(GameObj::REFERRAL_CODE, "");
    EXPECT_TRUE(Logged("Referral code applied successfully"));
    // The panel again, now applied: the code shown and fixed, the share button instead of apply.
    EXPECT_EQ(GameObj::screenName, "ReferralCodeScreen");
    EXPECT_EQ(CodeField().text(), "Friend123456");
    EXPECT_FALSE(CodeField().interactable);
    EXPECT_FALSE(Shown(std::string(kCode) + "/codeSpace/ApplyBtn"));
    EXPECT_TRUE(Shown(std::string(kCode) + "/InviteBtn"));
}

// The redeemable count in the reply, the line it must produce and whether redeeming is open.
struct CountCase {
    int redeemable;
    const char* line;
    bool redeem;
};

TEST_F(ReferAndEarn, TheCountPanelByItsCounts) {
    // Four and five lie on both sides of the redeem limit, which also switches the congratulation
    // and the gift box picture. The singular noun appears at 1 alone, not at 0.
    const std::vector<CountCase> cases = {
        {0, "0 FRIENDS HAVE INSTALLED", false},
        {1, "1 FRIEND HAVE INSTALLED", false},
        {4, "4 FRIENDS HAVE INSTALLED", false},
        {5, "5 FRIENDS HAVE INSTALLED", true},
    };
    IntroWith(Record("OwnCode12345", 0));
    OpenScreen();
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCountButton");
    Settle(0.5);
    EXPECT_EQ(GameObj::screenName, "InviteCountScreen");
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.redeemable);
        Tap(std::string(kCount) + "/RefreshCount");
        // The blur comes with the tap, before any reply. It goes once the new counts have been
        // read, which is what the wait below relies on.
        EXPECT_TRUE(Shown(std::string(kCount) + "/refreshBlur"));
        http.Queue(kInvite, Json(Record("OwnCode12345", c.redeemable)));
        // Gives the refresh a little over a second to send its request, which the reply queued
        // above then answers.
        host.RunFor(1.1);
        ASSERT_TRUE(DeliverUntil([&] { return !Shown(std::string(kCount) + "/refreshBlur"); }));
        EXPECT_EQ(TextAt(std::string(kCount) + "/count"), std::to_string(c.redeemable));
        EXPECT_EQ(TextAt(std::string(kCount) + "/MSG/line1"), c.line);
        EXPECT_EQ(Interactable(std::string(kCount) + "/RedeemNow"), c.redeem);
        EXPECT_EQ(Shown(std::string(kCount) + "/congratsMSG"), c.redeem);
        EXPECT_EQ(Find(std::string(kCount) + "/img")->GetComponent<ui::Image>()->sprite,
                  c.redeem ? Utility::_obj->giftBoxOpen : Utility::_obj->giftBoxClose);
        EXPECT_TRUE(Logged("Referral Count Refreshed"));
    }
    Back();
    Settle(0.5);
    EXPECT_FALSE(Shown("Canvas/InviteEarnScreen/GetReferralCount"));
    EXPECT_EQ(GameObj::screenName, "InviteEarnScreen");
}

TEST_F(ReferAndEarn, TheScreenFillsTheOfferAroundTheOwnCode) {
    IntroWith(Record("OwnCode12345", 0));
    R().gameName = "Parvela";
    // The name was changed after the screen's texts were filled, so they have to be filled again.
    ReferEarnScreen::_instance->RefreshReferScreen();
    OpenScreen();
    EXPECT_EQ(TextAt("Canvas/InviteEarnScreen/Frame/gameName"), "PARVELA");
    // The own code goes, in quotes, after the first line and between the two halves of the second.
    // One blank stands before it in both lines, though only the first text ends in a blank.
    EXPECT_EQ(TextAt("Canvas/InviteEarnScreen/Frame/offerInstructions/text"),
              "\u2022 Share your code \"OwnCode12345\"\n\u2022 Your friend enters \"OwnCode12345\" in the game\n"
              "\u2022 Five friends earn a voucher");
    // The terms are separated by an empty line, with nothing after the last one.
    EXPECT_EQ(TextAt("Canvas/InviteEarnScreen/Frame/offerTNC/text"),
              "\u2022 T1\n\n\u2022 T2\n\n\u2022 T3\n\n\u2022 T4\n\n\u2022 T5\n\n\u2022 T6\n\n\u2022 T7\n\n\u2022 T8");
    EXPECT_EQ(TextAt("Canvas/InviteEarnScreen/Frame/offerDetails/text"), "Invite 5 friends");
}

// One walk through the whole flow. The back key closes one layer at a time: first a panel, then
// the screen.
TEST_F(ReferAndEarn, TheScreenAndItsPanelsByTapsAndTheBackKey) {
    IntroWith(Record("OwnCode12345", 0));
    R().isInviteAndEarnOn = 1;
    GameObj::COUNTRY_NAME = "IN";
    GameManager::_obj->isIndia = true;
    IntroController::_instance->ShowHideInviteBtn();
    Tap("Canvas/Menu/InviteEarnButton");
    EXPECT_EQ(GameObj::screenName, "InviteEarnScreen");
    EXPECT_TRUE(Logged("Referral Screen Shown"));
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    EXPECT_EQ(GameObj::screenName, "ReferralCodeScreen");
    EXPECT_EQ(LastToast(), "Enter the referral code you received");
    CodeField().SetText("Friend123456");
    Back();
    EXPECT_EQ(GameObj::screenName, "InviteEarnScreen");
    EXPECT_EQ(GameObj::REFERRAL_CODE, "") << "closing the panel forgets the typed code";
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    // The reopened panel must not show the code typed before, and the field must accept typing
    // again.
    EXPECT_EQ(CodeField().text(), "");
    EXPECT_TRUE(CodeField().interactable);
    Back();
    Tap("Canvas/InviteEarnScreen/Frame/TncButton");
    // The terms open as a link outside the game, so the next back key closes the screen itself.
    EXPECT_EQ(app::Application::Context().openedUrls.back(), R().inviteTncLink);
    Back();
    EXPECT_FALSE(Shown(kScreen));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");

    // Blocked: the toast each time and the blocked panel; its back key closes all.
    R().isMeBlocked = 1;
    // Two visits show that the toast comes each time. One back key leaves both the blocked panel
    // and the screen, unlike the panels above.
    for (int visit = 0; visit < 2; ++visit) {
        const std::size_t toasts = app::Toast::Current().shown().size();
        Tap("Canvas/Menu/InviteEarnButton");
        EXPECT_EQ(GameObj::screenName, "BlockedScreen");
        EXPECT_EQ(app::Toast::Current().shown().size(), toasts + 1);
        EXPECT_EQ(LastToast(), "You've been temporarily blocked");
        Back();
        EXPECT_FALSE(Shown(kScreen));
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
    }

    // Offline every handler toasts and opens nothing.
    SetInternet(false);
    Tap("Canvas/Menu/InviteEarnButton");
    EXPECT_EQ(LastToast(), "Check Your Internet Connection");
    EXPECT_FALSE(Shown(kScreen));
    // The call that would open the screen by itself reports false offline, so its caller can tell
    // that nothing was shown.
    EXPECT_FALSE(ButtonController::_instance->ShowAutoReferScreen());
}

// Before the player's record has come, the screen opens unblocked with the
// refresh indicator on and asks for it; the code panel is not applied and
// its apply button stays disabled.
TEST_F(ReferAndEarn, BeforeTheRecordTheScreenOpensUnblockedAndAsksForIt) {
    http.Serve(kTexts, Json(kDocument));
    Boot();
    Open("IntroScreen");
    // The flag reads as blocked until the server has answered. The screen must therefore look at
    // whether the record is in, or a new player would be shown the blocked panel.
    ASSERT_EQ(R().isMeBlocked, 1);
    const std::size_t toasts = app::Toast::Current().shown().size();
    const std::size_t asked = Asked();
    // Two seconds of delay keep the record out while the panel is tested. It says that a friend's
    // code is already applied, so its arrival changes what the panel shows.
    http.Queue(kInvite, Reply{200, Record("OwnCode12345", 1, 0, 1, "\"FRIENDcode12\""), "application/json", 2});
    IntroController::_instance->ShowInviteEarnScreen();
    host.Step(2);
    EXPECT_EQ(GameObj::screenName, "InviteEarnScreen");
    EXPECT_EQ(app::Toast::Current().shown().size(), toasts) << "no blocked toast";
    // Asks for the indicator's own state, since the count panel around it is not open and Shown
    // would not serve here.
    EXPECT_TRUE(IntroController::_instance->_inviteEarnScreen->Find("GetReferralCount/Container/refreshBlur")->activeSelf())
        << "the refresh indicator runs";
    ASSERT_TRUE(DeliverUntil([&] { return Asked() == asked + 1; })) << "the record is asked for";
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    EXPECT_TRUE(CodeField().interactable);
    EXPECT_TRUE(Shown(std::string(kCode) + "/codeSpace/ApplyBtn"));
    CodeField().SetText("Friend123456");
    // A full twelve-character code is in the field, so the missing record is what keeps the button
    // off.
    EXPECT_FALSE(Interactable(std::string(kCode) + "/codeSpace/ApplyBtn"));
    ASSERT_TRUE(DeliverUntil([] { return ThirdPartyController::_instance->isReferValuesFetched; }));
    // The panel is closed and opened again to be filled from the record that has come in
    // meanwhile.
    Back();
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCodeButton");
    EXPECT_EQ(CodeField().text(), "FRIENDcode12") << "the server's word: applied";
}

// The redeem mail: the counts in whole fives, the device, to the configured
// redeem address whatever the document names; only a sent mail redeems.
TEST_F(ReferAndEarn, RedeemingTwelveMailsTenAndOnlyASentMailRedeems) {
    // Fixed device values make the mail body the same on each machine; they are cleared again at
    // the end of the test.
    sdk::DeviceInformation::SetModel("Pixel Test");
    sdk::DeviceInformation::SetOsRelease("14");
    IntroWith(Record("OwnCode12345", 12));
    OpenScreen();
    Tap("Canvas/InviteEarnScreen/Frame/ReferralCountButton");
    Settle(0.5);
    // Twelve redeemable referrals give 10 in the mail, the largest multiple of five. The platform,
    // version and language lines take the running application's own values.
    const std::string body = "M1\nM2\n\n\nName: \nPhone: \nLocation: \n\nN1\n\n\n" + std::string(50, '-') +
                             "\n\n\nM3\n\nMy Referral Code: OwnCode12345\nRedeemable Referrals Count: 10\n"
                             "Device Name: Pixel Test\nOS Version: 14\nPlatform: " + app::Application::platform() +
                             "\nApp Version: " + app::Application::version() + "\nLanguage: " +
                             app::Application::systemLanguage() + "\nPlayer Id: " + GameObj::UDID +
                             "\nPlayer Ref. Id: " + GameObj::DEVICE_ID + "\n\nN2\n\n-";
    // Cancelled comes first because it changes nothing, so the sent mail starts from the same
    // twelve referrals.
    for (auto [answer, redeems] : {std::pair{sdk::MailResult::Cancelled, false}, std::pair{sdk::MailResult::Sent, true}}) {
        SCOPED_TRACE(redeems ? "sent" : "cancelled");
        const std::size_t asked = Asked();
        sdk::MailComposer::Current().nextAnswer = answer;
        if (redeems) {
            // Two replies for the two requests a sent mail leads to. None is queued for the
            // cancelled one, as it must not ask.
            http.Queue(kInvite, Json(R"({"result":true})"));
            http.Queue(kInvite, Json(Record("OwnCode12345", 2)));
        }
        Tap(std::string(kCount) + "/RedeemNow");
        Settled();
        const sdk::Mail& mail = sdk::MailComposer::Current().composed().back();
        // Differs from the emailTo of the document, which must have no influence on where the mail
        // goes.
        EXPECT_EQ(mail.recipient, "referrals@ludo.example.org");
        EXPECT_EQ(mail.subject, "Redeem");
        EXPECT_EQ(mail.body, body);
        EXPECT_EQ(GameObj::m_TOTAL_ROUNDED_REDEEMABLE_REFERRALS_COUNT, 10);
        EXPECT_TRUE(Logged("Redeemed Coupons Clicked"));
        if (!redeems) {
            EXPECT_EQ(Asked(), asked) << "a cancelled mail redeems nothing";
            continue;
        }
        const auto requests = http.receivedAt(kInvite);
        ASSERT_EQ(requests.size(), asked + 2) << "the redeem, then the status a second later";
        // Index asked is the first request after the tap and therefore the redeem; the last one is
        // the status.
        const net::Json redeem = net::LenientJson::Parse(requests[asked].body);
        // Carries both the full 12 and the rounded 10; after it the server's record leaves 2.
        EXPECT_EQ(redeem["total_redeemable_referrals_count"], "12");
        EXPECT_EQ(redeem["total_rounded_redeemable_referrals_count"], "10");
        EXPECT_EQ(R().totalRedeemableCount, 2);
        // Two left is below five, so the button is off again without reopening the panel.
        EXPECT_FALSE(Interactable(std::string(kCount) + "/RedeemNow"));
    }
    sdk::DeviceInformation::SetModel(std::nullopt);
    sdk::DeviceInformation::SetOsRelease(std::nullopt);
}

TEST_F(ReferAndEarn, EachShareOfTheCodeCarriesTheInvitePicture) {
    IntroWith(Record("OwnCode12345", 0));
    R().gameName = "Parvela";
    OpenScreen();
    // The second share shows that the picture is attached again and not just the first time.
    for (int share = 0; share < 2; ++share) {
        Tap("Canvas/InviteEarnScreen/Frame/ShareCodeButton");
        // Time for the picture to be made and the share sheet to open before the next tap.
        host.RunFor(2.5);
    }
    const auto& opened = sdk::ShareSheet::Current().opened();
    ASSERT_EQ(opened.size(), 2u);
    for (const sdk::ShareRequest& request : opened) {
        EXPECT_EQ(request.chooserTitle, "Parvela - Sharing Referral Code via...");
        EXPECT_EQ(request.subject, "Parvela - Invite And Earn");
        EXPECT_EQ(request.text,
                  "Join me on Parvela, a famous and popular Board Game.\nEnter my code (OwnCode12345) on invite and "
                  "earn screen.\nOn 5 successful invite redeemed we can get Amazon Gift Vouchers.");
        EXPECT_FALSE(request.filePath.empty());
        // A path alone would not do: the file must still be there for both requests after the
        // second share.
        EXPECT_TRUE(std::filesystem::exists(request.filePath));
    }
    EXPECT_TRUE(Logged("Referral Code Share Clicked"));
}

}  // namespace
