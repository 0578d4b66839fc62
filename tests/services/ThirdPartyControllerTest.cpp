#include "services/ThirdPartyController.h"

#include <gtest/gtest.h>

#include <set>

#include "app/Application.h"
#include "app/DeviceIdentity.h"
#include "engine/Log.h"
#include "fixtures/ScopedEnv.h"
#include "fixtures/ServicesDevice.h"
#include "fixtures/TestHttpServer.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"

namespace {

using fixtures::ServicesDevice;
using fixtures::TestHttpServer;

const char* kFullDocument = R"({"result": {
  "success": true,
  "game_name_android": "Dicer", "game_name_ios": "DicerI",
  "letsPlayTextAndroid": "Roll with me!", "letsPlayTextIOS": "RollI",
  "cur_ver": "1.0.0", "blockOldVersionGame": "false", "isUpdatePopupOn": 1,
  "introUpdateText": "upd", "gameSelectUpdateText": "gsupd",
  "introShareText": " intro", "introAllShareText": " introAll",
  "lbShareText": "lb", "lbAllShareText": "lbAll",
  "gameOverShareText": "go", "gameOverAllShareText": "goAll",
  "privateRoomShareText1": " room", "privateRoomAllShareText1": " roomAll", "privateRoomShareText2": "room2",
  "isIosLive": 0,
  "privacyPolicyLink": "https://p", "fbPageLink": "https://f", "inviteTncLink": "https://t",
  "videoGuidelineLink": "https://v", "isShowVideoGuideline": "1", "supportEmailTo": "s@x",
  "introRatePopupOccurance": 7, "isReferPopupOn": 1, "referPopupCounter": "3", "referPopupRemainder": 1,
  "isInviteAndEarnOn": 1, "isFbLoginOn": 0, "isFbInviteOn": 1, "isFbPageLikeOn": 1, "inviteType": 1,
  "appRequestCountLimit": 20, "appRequestReward": 30, "doMultiply": 1, "rewardMultiplier": 50,
  "isBannerActive": 0, "isBannerActiveOutgame": 0, "isAdmobVideoAds": 0, "isVeloraVideoAds": 0,
  "isIncrementalVideo": 0, "Static_VideoAD_Reward": 300, "VideoAD_Reward": [100, "200", 300.9],
  "isCoinsOnVideo": 0, "interstitial_freq": 4, "bannerAdType": "smart", "isBannerActiveIngame": 0,
  "isFullscreenAdActive": 0, "isNativeAdActive": 0,
  "computerWinCoins": 700, "fasterWinCoins": 800,
  "computerLimit": [10, 20], "localLimit": [30, 40], "multiplayerLimit": [50, 60], "privateRoomLimit": [70, 80],
  "ShowTwoPlayerOpponentLeft": 0,
  "lastTimeLeftValueMin": 41, "lastTimeLeftValueMax": 32,
  "dummyMultiplayerTimeLeftMin": 46, "dummyMultiplayerTimeLeftMax": 33,
  "isInstallAppPromotionOn": 1, "installAppCoinReward": "7,500"
}})";

std::string Join(const std::vector<int>& v) {
    std::string out;
    for (int x : v) {
        if (!out.empty()) out += ',';
        out += std::to_string(x);
    }
    return out;
}

// Every configuration field, as text, by the document key that sets it.
std::vector<std::pair<std::string, std::string>> Fields(const ThirdPartyController& c) {
    return {
        {"game_name_android", c.gameNameAndroid}, {"gameName", c.gameName}, {"game_name_ios", c.gameNameIOS},
        {"letsPlayTextAndroid", c.letsPlayTextAndroid}, {"letsPlayText", c.letsPlayText},
        {"letsPlayTextIOS", c.letsPlayTextIOS}, {"cur_ver", c.newVersion},
        {"blockOldVersionGame", std::to_string(c.blockOldVersionGame)},
        {"isUpdatePopupOn", std::to_string(c.isUpdatePopupOn)}, {"introUpdateText", c.introUpdateText},
        {"gameSelectUpdateText", c.gameSelectUpdateText}, {"introShareText", c.introShareText},
        {"introAllShareText", c.introAllShareText}, {"lbShareText", c.lbShareText},
        {"lbAllShareText", c.lbAllShareText}, {"gameOverShareText", c.gameOverShareText},
        {"gameOverAllShareText", c.gameOverAllShareText}, {"privateRoomShareText1", c.privateRoomShareText1},
        {"privateRoomAllShareText1", c.privateRoomAllShareText1}, {"privateRoomShareText2", c.privateRoomShareText2},
        {"isIosLive", std::to_string(c.isIosLive)}, {"privacyPolicyLink", c.privacyPolicyLink},
        {"fbPageLink", c.fbPageLink}, {"inviteTncLink", c.inviteTncLink}, {"videoGuidelineLink", c.videoGuideLink},
        {"isShowVideoGuideline", std::to_string(c.isShowVideoGuideline)}, {"supportEmailTo", c.supportEmailTo},
        {"introRatePopupOccurance", std::to_string(c.introRatePopupOccurance)},
        {"isReferPopupOn", std::to_string(c.isReferPopupOn)}, {"referPopupCounter", std::to_string(c.referPopupCounter)},
        {"referPopupRemainder", std::to_string(c.referPopupRemainder)},
        {"isInviteAndEarnOn", std::to_string(c.isInviteAndEarnOn)}, {"isFbLoginOn", std::to_string(c.isFbLoginOn)},
        {"isFbInviteOn", std::to_string(c.isFbInviteOn)}, {"isFbPageLikeOn", std::to_string(c.isFbPageLikeOn)},
        {"inviteType", c.inviteType}, {"appRequestCountLimit", std::to_string(c.appRequestCountLimit)},
        {"appRequestReward", std::to_string(c.appRequestReward)}, {"doMultiply", std::to_string(c.doMultiply)},
        {"rewardMultiplier", std::to_string(c.rewardMultiplier)}, {"isBannerActive", std::to_string(c.isBannerActive)},
        {"isBannerActiveOutgame", std::to_string(c.isBannerActiveOutgame)},
        {"isAdmobVideoAds", std::to_string(c.isAdmobVideoAds)}, {"isVeloraVideoAds", std::to_string(c.isVeloraVideoAds)},
        {"isIncrementalVideo", std::to_string(c.isIncrementalVideo)},
        {"Static_VideoAD_Reward", std::to_string(c.Static_VideoAD_Reward)}, {"VideoAD_Reward", Join(c.videoAdRewards)},
        {"isCoinsOnVideo", std::to_string(c.isCoinsOnVideo)}, {"interstitial_freq", std::to_string(c.interstitialFrequency)},
        {"bannerAdType", c.bannerAdType}, {"isBannerActiveIngame", std::to_string(c.isBannerActiveIngame)},
        {"isFullscreenAdActive", std::to_string(c.isFullscreenAdActive)},
        {"isNativeAdActive", std::to_string(c.isNativeAdActive)}, {"computerWinCoins", std::to_string(c.computerWinCoins)},
        {"fasterWinCoins", std::to_string(c.fasterWinCoins)}, {"computerLimit", Join(c.computerLimit)},
        {"localLimit", Join(c.localLimit)}, {"multiplayerLimit", Join(c.multiplayerLimit)},
        {"privateRoomLimit", Join(c.privateRoomLimit)},
        {"ShowTwoPlayerOpponentLeft", std::to_string(c.ShowTwoPlayerOpponentLeft)},
        {"lastTimeLeftValueMin", std::to_string(c.lastTimeLeftValueMin)},
        {"lastTimeLeftValueMax", std::to_string(c.lastTimeLeftValueMax)},
        {"dummyMultiplayerTimeLeftMin", std::to_string(c.dummyMultiplayerTimeLeftMin)},
        {"dummyMultiplayerTimeLeftMax", std::to_string(c.dummyMultiplayerTimeLeftMax)},
        {"isInstallAppPromotionOn", std::to_string(c.isInstallAppPromotionOn)},
        {"installAppCoinReward", c.installAppCoinReward},
    };
}

std::string Value(const ThirdPartyController& c, const std::string& key) {
    for (auto& [k, v] : Fields(c))
        if (k == key) return v;
    ADD_FAILURE() << "no field for " << key;
    return {};
}

class ConfigurationTest : public ::testing::Test {
protected:
    // A device whose configuration document is `body` (answered with
    // `status`); the first frame starts the download, which is delivered.
    std::unique_ptr<ServicesDevice> DeviceWith(const std::string& body, int status = 200) {
        server.Serve("/config.json", {status, body});
        auto device = std::make_unique<ServicesDevice>(fixtures::OnlineWith(server.Url("/config.json")));
        device->host.Step();
        device->Deliver();
        return device;
    }
    // The fields of a device that got no document.
    std::vector<std::pair<std::string, std::string>> BuiltIns() {
        ServicesDevice offline(fixtures::Offline());
        offline.host.Step();
        return Fields(*offline.record);
    }

    TestHttpServer server;
};

TEST_F(ConfigurationTest, BuiltInDefaultsWithoutADocument) {
    auto options = fixtures::OnlineWith(server.Url("/config.json"));
    options.reachability = net::NetworkReachability::NotReachable;
    ServicesDevice offline(options);
    offline.host.Step();
    offline.Deliver();
    const ThirdPartyController& c = *offline.record;
    EXPECT_TRUE(server.received().empty()) << "offline on the first frame: no download";
    EXPECT_FALSE(c.isJSONFetched);
    const std::pair<std::string, std::string> expected[] = {
        {"gameName", "Parvela"}, {"letsPlayText", "Lets play Parvela!"}, {"blockOldVersionGame", "1"},
        {"inviteType", "all"}, {"VideoAD_Reward", ""}, {"computerLimit", "1000,1500"}, {"localLimit", "1500,2000"},
        {"multiplayerLimit", "100,200"}, {"privateRoomLimit", "100,200"}, {"lastTimeLeftValueMin", "40"},
        {"lastTimeLeftValueMax", "31"}, {"dummyMultiplayerTimeLeftMin", "45"}, {"dummyMultiplayerTimeLeftMax", "31"},
        {"introRatePopupOccurance", "10"}, {"referPopupCounter", "4"}, {"referPopupRemainder", "2"},
        {"isFbLoginOn", "1"}, {"rewardMultiplier", "100"}, {"Static_VideoAD_Reward", "250"},
        {"interstitial_freq", "3"}, {"bannerAdType", "banner"}, {"installAppCoinReward", "5,000"},
        {"computerWinCoins", "500"}, {"videoGuidelineLink", ""}, {"cur_ver", ""},
        {"privateRoomShareText2", "when you start game.\nSee you there..."},
    };
    for (auto& [key, value] : expected) EXPECT_EQ(Value(c, key), value) << key;
    EXPECT_EQ(c.introShareText.rfind("Parvela is now available in 29 Different Languages", 0), 0u);
    EXPECT_NE(c.introShareText.find("Install:\n\nAndroid:\nhttps://"), std::string::npos);
    EXPECT_EQ(c.privateRoomShareText1.rfind("Lets play Parvela! It's simply an amazing game.\nPlease Install\n\nAndroid:\n", 0), 0u);
    EXPECT_EQ(c.mailSubject, "Parvela Refer & Earn - Referrals Redemption");
    EXPECT_EQ(c.mailBodyText1, "CONGRATULATIONS!\n\nPlease mail us your following details to avail Amazon Gift Coupons.");
    EXPECT_EQ(c.mailBodyNote2, "NOTE: If edited, this redemption will be disqualified.");
    EXPECT_FALSE(c.emailTo.empty());
    EXPECT_TRUE(c.termsText8.empty());
    EXPECT_EQ(c.totalRedeemableCount, 0);
    EXPECT_EQ(c.isMeBlocked, 1);
    EXPECT_EQ(c.isRedeemed, 1);
    EXPECT_EQ(c.redeemedCode, "");
    EXPECT_FALSE(c.isNewVersionAvailable);

    // Going online later fetches nothing.
    net::Reachability::SetOverride(std::nullopt);
    offline.host.RunFor(10);
    offline.Deliver();
    EXPECT_TRUE(server.received().empty());
}

TEST_F(ConfigurationTest, FullDocumentSetsEveryField) {
    auto device = DeviceWith(kFullDocument);
    const ThirdPartyController& c = *device->record;
    EXPECT_TRUE(c.isJSONFetched);
    const std::pair<std::string, std::string> expected[] = {
        {"game_name_android", "Dicer"}, {"gameName", "Dicer"}, {"game_name_ios", "DicerI"},
        {"letsPlayTextAndroid", "Roll with me!"}, {"letsPlayText", "Roll with me!"}, {"letsPlayTextIOS", "RollI"},
        {"cur_ver", "1.0.0"}, {"blockOldVersionGame", "0"}, {"isUpdatePopupOn", "1"}, {"introUpdateText", "upd"},
        {"gameSelectUpdateText", "gsupd"}, {"introShareText", "Dicer intro"}, {"introAllShareText", "Dicer introAll"},
        {"lbShareText", "lb"}, {"lbAllShareText", "lbAll"}, {"gameOverShareText", "go"},
        {"gameOverAllShareText", "goAll"}, {"privateRoomShareText1", "Roll with me! room"},
        {"privateRoomAllShareText1", "Roll with me! roomAll"}, {"privateRoomShareText2", "room2"},
        {"isIosLive", "0"}, {"privacyPolicyLink", "https://p"}, {"fbPageLink", "https://f"},
        {"inviteTncLink", "https://t"}, {"videoGuidelineLink", "https://v"}, {"isShowVideoGuideline", "1"},
        {"supportEmailTo", "s@x"}, {"introRatePopupOccurance", "7"}, {"isReferPopupOn", "1"},
        {"referPopupCounter", "3"}, {"referPopupRemainder", "1"}, {"isInviteAndEarnOn", "1"}, {"isFbLoginOn", "0"},
        {"isFbInviteOn", "1"}, {"isFbPageLikeOn", "1"}, {"inviteType", "app_users"}, {"appRequestCountLimit", "20"},
        {"appRequestReward", "30"}, {"doMultiply", "1"}, {"rewardMultiplier", "50"}, {"isBannerActive", "0"},
        {"isBannerActiveOutgame", "0"}, {"isAdmobVideoAds", "0"}, {"isVeloraVideoAds", "0"},
        {"isIncrementalVideo", "0"}, {"Static_VideoAD_Reward", "300"}, {"VideoAD_Reward", "100,200,300"},
        {"isCoinsOnVideo", "0"}, {"interstitial_freq", "4"}, {"bannerAdType", "smart"},
        {"isBannerActiveIngame", "0"}, {"isFullscreenAdActive", "0"}, {"isNativeAdActive", "0"},
        {"computerWinCoins", "700"}, {"fasterWinCoins", "800"}, {"computerLimit", "10,20"}, {"localLimit", "30,40"},
        {"multiplayerLimit", "50,60"}, {"privateRoomLimit", "70,80"}, {"ShowTwoPlayerOpponentLeft", "0"},
        {"lastTimeLeftValueMin", "41"}, {"lastTimeLeftValueMax", "32"}, {"dummyMultiplayerTimeLeftMin", "46"},
        {"dummyMultiplayerTimeLeftMax", "33"}, {"isInstallAppPromotionOn", "1"}, {"installAppCoinReward", "7,500"},
    };
    ASSERT_EQ(std::size(expected), Fields(c).size()) << "every field is in the table";
    for (auto& [key, value] : expected) EXPECT_EQ(Value(c, key), value) << key;
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("IOS_LIVE", -1), 0);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
}

TEST_F(ConfigurationTest, IosLiveSwapsInTheTextsWithBothStoreLinks) {
    std::string doc = kFullDocument;
    const std::string from = "\"isIosLive\": 0";
    doc = doc.substr(0, doc.find(from)) + "\"isIosLive\": \"1\"" + doc.substr(doc.find(from) + from.size());
    auto device = DeviceWith(doc);
    const ThirdPartyController& c = *device->record;
    EXPECT_EQ(c.introShareText, "Dicer introAll");
    EXPECT_EQ(c.lbShareText, "lbAll");
    EXPECT_EQ(c.gameOverShareText, "goAll");
    EXPECT_EQ(c.privateRoomShareText1, "Roll with me! roomAll");
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("IOS_LIVE"), 1);
}

TEST_F(ConfigurationTest, InviteTypeMapping) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "all"}, {"1", "app_users"}, {"2", "app_non_users"}, {"7", "all"}, {"-1", "all"}};
    for (auto [number, type] : cases) {
        SCOPED_TRACE(number);
        auto device = DeviceWith(std::string(R"({"result": {"success": true, "inviteType": )") + number + "}}");
        EXPECT_EQ(device->record->inviteType, type);
    }
}

TEST_F(ConfigurationTest, RepliesThatChangeNothing) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        bool fetched;
    };
    const Case cases[] = {
        {"success false", R"({"result": {"success": false, "cur_ver": "9.0", "computerWinCoins": 1}})", 200, true},
        {"success missing", R"({"result": {"cur_ver": "9.0"}})", 200, true},
        {"not JSON", "<html>oops</html>", 200, true},
        {"no result", R"({"success": true, "cur_ver": "9.0"})", 200, true},
        {"result not an object", R"({"result": true})", 200, true},
        {"HTTP 500", kFullDocument, 500, false},
    };
    const auto builtIns = BuiltIns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = DeviceWith(c.body, c.status);
        EXPECT_EQ(device->record->isJSONFetched, c.fetched);
        EXPECT_EQ(Fields(*device->record), builtIns);
        EXPECT_FALSE(device->record->isNewVersionAvailable);
    }
    SCOPED_TRACE("connection refused");
    ServicesDevice refused(fixtures::OnlineWith("http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/config.json"));
    refused.host.Step();
    refused.Deliver();
    EXPECT_FALSE(refused.record->isJSONFetched);
    EXPECT_EQ(Fields(*refused.record), builtIns);
}

TEST_F(ConfigurationTest, NoAddressMeansNoRequestAndTheBuiltIns) {
    const auto builtIns = BuiltIns();
    engine::LogCapture log;
    ServicesDevice device(fixtures::OnlineWith(""));
    device.host.Step();
    device.Deliver();
    EXPECT_FALSE(device.record->isJSONFetched);
    EXPECT_EQ(Fields(*device.record), builtIns);
    EXPECT_TRUE(log.Contains("configuration: no address set"));
    EXPECT_FALSE(log.Contains("download failed"));
}

TEST_F(ConfigurationTest, MissingAndMalformedKeys) {
    // Keys that are divided by, indexed or read as pairs keep their built-in
    // value when missing or malformed; every other missing key reads as 0,
    // false or "".
    const char* missing = R"({"result": {"success": true}})";
    const char* malformed = R"({"result": {"success": true,
        "introRatePopupOccurance": 0, "referPopupCounter": "-3",
        "computerLimit": [5], "localLimit": [1, 2, 3], "multiplayerLimit": "100,200", "privateRoomLimit": [1, "x"],
        "lastTimeLeftValueMin": "soon", "lastTimeLeftValueMax": null,
        "dummyMultiplayerTimeLeftMin": [], "dummyMultiplayerTimeLeftMax": {},
        "VideoAD_Reward": "250"}})";
    for (const char* doc : {missing, malformed}) {
        SCOPED_TRACE(doc);
        auto device = DeviceWith(doc);
        const ThirdPartyController& c = *device->record;
        const std::pair<std::string, std::string> expected[] = {
            {"introRatePopupOccurance", "10"}, {"referPopupCounter", "4"}, {"computerLimit", "1000,1500"},
            {"localLimit", "1500,2000"}, {"multiplayerLimit", "100,200"}, {"privateRoomLimit", "100,200"},
            {"lastTimeLeftValueMin", "40"}, {"lastTimeLeftValueMax", "31"}, {"dummyMultiplayerTimeLeftMin", "45"},
            {"dummyMultiplayerTimeLeftMax", "31"}, {"VideoAD_Reward", ""},
            // read by the plain rules
            {"gameName", ""}, {"introShareText", ""}, {"privateRoomShareText1", ""}, {"computerWinCoins", "0"},
            {"blockOldVersionGame", "0"}, {"isFbLoginOn", "0"}, {"referPopupRemainder", "0"}, {"bannerAdType", ""},
            {"inviteType", "all"},
        };
        for (auto& [key, value] : expected) EXPECT_EQ(Value(c, key), value) << key;
        EXPECT_FALSE(c.isNewVersionAvailable) << "a missing version flags nothing";
    }
}

TEST_F(ConfigurationTest, VersionTestFlagsOnlyANewerVersion) {
    // The running build is the project version.
    const std::string running = app::Application::version();
    ASSERT_EQ(running, "1.0.0");
    const std::pair<std::string, bool> cases[] = {
        {R"("cur_ver": "1.0.0")", false}, {R"("cur_ver": "1.0")", false},   {R"("cur_ver": "1.0.1")", true},
        {R"("cur_ver": "1.10")", true},   {R"("cur_ver": "2")", true},      {R"("cur_ver": "0.9.9")", false},
        {R"("cur_ver": "")", false},      {R"("cur_ver": "abc")", false},   {R"("cur_ver": 2)", true},
        {R"("other": 1)", false},
    };
    for (auto& [member, flagged] : cases) {
        SCOPED_TRACE(member);
        auto device = DeviceWith(R"({"result": {"success": true, )" + member + "}}");
        EXPECT_EQ(device->record->isNewVersionAvailable, flagged);
    }
}

TEST(ThirdPartyController, CreationReadsTheDeviceAndALaterCopyGoes) {
    fixtures::ScopedEnv env;
    env.Set("LC_ALL", std::nullopt).Set("LC_MESSAGES", std::nullopt).Set("LANG", "en_IN.UTF-8");
    ServicesDevice device(fixtures::Offline());
    ThirdPartyController& c = *device.record;
    EXPECT_EQ(ThirdPartyController::_instance, &c);
    EXPECT_EQ(GameObj::UDID, app::DeviceIdentity::UniqueIdentifier());
    EXPECT_EQ(GameObj::UDID.size(), 32u);
    EXPECT_EQ(GameObj::DEVICE_ID.size(), 16u);
    EXPECT_EQ(GameObj::PLATFORM, "android");
    EXPECT_EQ(GameObj::COUNTRY_NAME, "IN");
    EXPECT_EQ(c.app_id, app::Application::identifier());
    EXPECT_EQ(c.currentVersion, "1.0.0");
    EXPECT_EQ(c.gameName, "Parvela");
    EXPECT_EQ(app::Application::sleepTimeout(), app::SleepTimeout::NeverSleep);
    EXPECT_EQ(c.deviceType, 0) << "1080 x 1920 at 420 dpi is a phone";
    EXPECT_NEAR(c.aspectRatio, 16.0f / 9.0f, 1e-5);

    auto* copy = engine::GameObject::Create("Copy")->AddComponent<ThirdPartyController>();
    (void)copy;
    device.host.Step();
    EXPECT_EQ(ThirdPartyController::_instance, &c);
    EXPECT_EQ(engine::GameObject::FindInScenes("Copy"), nullptr);

    device.host.world().SendApplicationPause(true);
    auto log = sdk::EventLog::Read(device.host.dataDir().string());
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "session\tstart without a key");
    EXPECT_EQ(log.back(), "session\tend");
}

TEST(ThirdPartyController, NameUniqueNumberDrawsSixDigitsFromTheNineteen) {
    ServicesDevice device(fixtures::Offline());
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        std::string n = device.record->NameUniqueNumber();
        ASSERT_EQ(n.size(), 6u);
        for (char d = '0'; d <= '9'; ++d) {
            auto count = std::count(n.begin(), n.end(), d);
            ASSERT_LE(count, d == '9' ? 1 : 2) << n;
        }
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 450u);
}

}  // namespace

TEST(ThirdPartyController, QuickChatPhrasesComeFromTheShippedListOncePerPhrase) {
    ServicesDevice device(fixtures::Offline());
    ThirdPartyController& c = *device.record;
    EXPECT_FALSE(c.isChatMessagesFetched) << "only a download counts as fetched";
    ASSERT_EQ(c.ChatMessages.size(), 9u);
    EXPECT_EQ(c.ChatMessages[1], "Good luck!");
    EXPECT_EQ(c.ChatMessageColor[1], "FFE066");

    // A document that yields no phrase keeps the lists before it.
    const std::vector<std::string> shipped = c.ChatMessages, shippedColours = c.ChatMessageColor;
    struct Case {
        const char* document;
        std::vector<std::string> phrases, colours;
    };
    const Case cases[] = {
        {R"({"ChatMessages": [{"msg": "Hi", "Color": "#111111"}, {"msg": "Yo"}, {"msg": "Hi", "Color": "222222"}]})",
         {"Hi", "Yo"}, {"FFFFFF", "FFFFFF"}},
        {R"({"ChatMessages": []})", {"Hi", "Yo"}, {"FFFFFF", "FFFFFF"}},
        {R"({"Other": [{"msg": "Hi"}]})", {"Hi", "Yo"}, {"FFFFFF", "FFFFFF"}},
        {"not json", {"Hi", "Yo"}, {"FFFFFF", "FFFFFF"}},
        {R"({"ChatMessages": [{"msg": "A", "Color": "0a0B0c"}]})", {"A"}, {"0a0B0c"}},
    };
    for (const Case& k : cases) {
        c.ReadChatMessages(k.document);
        EXPECT_EQ(c.ChatMessages, k.phrases) << k.document;
        EXPECT_EQ(c.ChatMessageColor, k.colours) << k.document;
    }
}
