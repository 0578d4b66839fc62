#include "services/ThirdPartyController.h"

#include <algorithm>
#include <array>

#include "app/AppContext.h"
#include "app/Application.h"
#include "app/DeviceIdentity.h"
#include "app/LowMemory.h"
#include "app/Screen.h"
#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "frontend/AspectRatio.h"
#include "frontend/IntroController.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/SessionAnalytics.h"
#include "services/AppVersion.h"
#include "services/ConfigValueGuard.h"
#include "services/DeviceChecker.h"
#include "services/FirebaseController.h"
#include "services/GamePromotionManager.h"
#include "services/InternetChecker.h"

using net::LenientJson;

namespace {

// The store pages and the maker's pages of the built-in texts.
constexpr const char* kAndroidStoreLink = "https://ludo.example.org/get/android";
constexpr const char* kIosStoreLink = "https://ludo.example.org/get/ios";
constexpr const char* kMakerSite = "https://ludo.example.org";
constexpr const char* kSocialPage = "https://social.example.org/ludo";
constexpr const char* kSupportMail = "support@ludo.example.org";

const std::vector<int> kComputerLimit = {1000, 1500};
const std::vector<int> kLocalLimit = {1500, 2000};
const std::vector<int> kMultiplayerLimit = {100, 200};
const std::vector<int> kPrivateRoomLimit = {100, 200};
constexpr int kIntroRatePopupOccurance = 10;
constexpr int kReferPopupCounter = 4;
constexpr int kLastTimeLeftValueMin = 40;
constexpr int kLastTimeLeftValueMax = 31;
constexpr int kDummyMultiplayerTimeLeftMin = 45;
constexpr int kDummyMultiplayerTimeLeftMax = 31;

const std::string kIntroShareBody =
    " is now available in 29 Different Languages, it is the best game to challenge, play smart, earn virtual money, "
    "chat with friends & enjoy every moment.\nGet 25,000 coins free on installing the game.\nHave great fun!\n\n"
    "Install:\n\n";
const std::string kLbShareBody = "Checkout out my latest ranking.\nI am loving this!\nInstall:\nAndroid:\n";
const std::string kGameOverShareBody =
    "I just finished a great game of Ludo.\nSuper exciting, and a great time killer.\nIt simply made my day!\n\n"
    "Install:\n\n";
const std::string kRoomShareBody = " It's simply an amazing game.\nPlease Install\n";
const std::string kRoomShareEnd = "\n\nSelect Challenge Friends Mode and join with Room Code";

std::string Both(const std::string& between) {
    return std::string("iPhone/iPad:\n") + kIosStoreLink + between + "Android:\n" + kAndroidStoreLink;
}

}  // namespace

void ThirdPartyController::Awake() {
    app::Application::SetSleepTimeout(app::SleepTimeout::NeverSleep);
    if (!PersistentInstance::Claim(_instance, this)) return;
    Method("ShowSquareBanner", [this] { ShowSquareBanner(); });
    Method("InitChatLink", [this] { InitChatLink(); });
    Method("FetchGirlsNamesJSON", [this] { FetchGirlsNamesJSON(); });
    Method("FetchBoysNamesJSON", [this] { FetchBoysNamesJSON(); });

    GameObj::UDID = app::DeviceIdentity::UniqueIdentifier();
    gameName = gameNameAndroid;
    letsPlayText = letsPlayTextAndroid;
    jsonUrl = jsonUrl_android;
    jsonReferUrl = jsonReferUrl_android;
    app_id = app::Application::identifier();
    FLURRY_ID = FLURRY_API_ANDROID;
    sdk::SessionAnalytics::Current().StartSession(FLURRY_ID);
    sdk::SessionAnalytics::Current().SetLogEnabled(true);
    GetDeviceTypeNew();
    currentVersion = app::Application::version();
    link_register_user = link_register_user_android;
    link_badwords = link_badwords_android;
    AssignChatJSON();
    // A failed identifier query ends the creation here, as the platform's
    // bridge failure would: the platform and the country stay unset.
    std::string androidId = GetAndroidID();
    if (androidId.empty()) return;
    GameObj::DEVICE_ID = androidId;
    GameObj::PLATFORM = "android";
    getCountryName();
}

void ThirdPartyController::Start() {
    InitVariables();
    RequestInitInviteCode();
    FetchDummyNames();
    if (InternetChecker::isConnectInternet()) {
        StartCoroutine(FetchJSONData());
        StartCoroutine(FetchReferEarnData());
        Invoke("InitChatLink", 1);
    }
    InitVeloraVideoAd();
    app::LowMemory::Subscribe(*this, [this] { OnApplicationLowMemory(); });
}

void ThirdPartyController::OnDestroy() {
    app::LowMemory::Unsubscribe(*this);
    if (_instance == this) _instance = nullptr;
}

void ThirdPartyController::OnApplicationPause(bool pause) {
    if (pause) FlurryEndSession();
}

void ThirdPartyController::InitVariables() {
    const std::string androidStore = kAndroidStoreLink;
    blockOldVersionGame = true;
    isUpdatePopupOn = 0;
    introUpdateText =
        "Please update to the latest version\n\nWe've made changes to the game that will improve your Experience";
    gameSelectUpdateText =
        "Multiplayer Mode needs updated version\n\nPlease Update Now with the latest version to enjoy the Multiplayer";
    introShareText = gameName + kIntroShareBody + "Android:\n" + androidStore;
    introAllShareText = gameName + kIntroShareBody + Both("\n\n");
    lbShareText = kLbShareBody + androidStore;
    lbAllShareText = lbShareText + "\n\niPhone/iPad:\n" + kIosStoreLink;
    gameOverShareText = kGameOverShareBody + "Android:\n" + androidStore;
    gameOverAllShareText = kGameOverShareBody + Both("\n\n");
    privateRoomShareText1 = letsPlayText + kRoomShareBody + "\nAndroid:\n" + androidStore + kRoomShareEnd;
    privateRoomAllShareText1 = letsPlayText + kRoomShareBody + Both("\n") + kRoomShareEnd;
    privateRoomShareText2 = "when you start game.\nSee you there...";
    isIosLive = 0;
    privacyPolicyLink = std::string(kMakerSite) + "/privacy/privacy-policy.html";
    fbPageLink = kSocialPage;
    inviteTncLink = std::string(kMakerSite) + "/inviteandearn/terms-conditions.html";
    videoGuideLink.clear();
    isShowVideoGuideline = 0;
    supportEmailTo = kSupportMail;

    introRatePopupOccurance = kIntroRatePopupOccurance;
    isReferPopupOn = 0;
    referPopupCounter = kReferPopupCounter;
    referPopupRemainder = 2;
    isInviteAndEarnOn = 0;
    isFbLoginOn = 1;
    isFbInviteOn = 0;
    isFbPageLikeOn = 0;
    inviteType = "all";
    appRequestCountLimit = 10;
    appRequestReward = 10;
    doMultiply = 0;
    rewardMultiplier = 100;

    isBannerActive = 1;
    isBannerActiveOutgame = 1;
    isAdmobVideoAds = 1;
    isVeloraVideoAds = 1;
    isIncrementalVideo = 1;
    Static_VideoAD_Reward = 250;
    isCoinsOnVideo = 1;
    interstitialFrequency = 3;
    bannerAdType = "banner";
    isBannerActiveIngame = 1;
    isFullscreenAdActive = 1;
    isNativeAdActive = 1;

    computerWinCoins = 500;
    fasterWinCoins = 500;
    computerLimit = kComputerLimit;
    localLimit = kLocalLimit;
    multiplayerLimit = kMultiplayerLimit;
    privateRoomLimit = kPrivateRoomLimit;
    ShowTwoPlayerOpponentLeft = 1;
    lastTimeLeftValueMin = kLastTimeLeftValueMin;
    lastTimeLeftValueMax = kLastTimeLeftValueMax;
    dummyMultiplayerTimeLeftMin = kDummyMultiplayerTimeLeftMin;
    dummyMultiplayerTimeLeftMax = kDummyMultiplayerTimeLeftMax;

    isInstallAppPromotionOn = 0;
    installAppCoinReward = "5,000";

    for (std::string* text : {&offerValidity, &offerValidityFormatted, &offerValidityText1, &offerDetailsText1,
                              &offerHowText1, &offerHowText2_1, &offerHowText2_2, &offerHowText3, &termsText1,
                              &termsText2, &termsText3, &termsText4, &termsText5, &termsText6, &termsText7, &termsText8})
        text->clear();
    mailBodyText1 = "CONGRATULATIONS!\n\nPlease mail us your following details to avail Amazon Gift Coupons.";
    mailBodyText2 = "We will send coupons in Digital Format within 3 working days on this mail id.";
    mailBodyText3 = "(FOR OFFICIAL INTERNAL REFERENCE RECORD) - DO NOT EDIT";
    mailBodyNote1 = "NOTE: All details must be duly filled mandatorily, otherwise this redemption will be disqualified.";
    mailBodyNote2 = "NOTE: If edited, this redemption will be disqualified.";
    mailSubject = gameName + " Refer & Earn - Referrals Redemption";
    emailTo = referralRedeemMail;
    totalReferralCount = 0;
    totalRedeemedCount = 0;
    totalRedeemableCount = 0;
    isMeBlocked = 1;
    isRedeemed = 1;
    redeemedCode.clear();
}

engine::Routine ThirdPartyController::FetchJSONData() {
    if (jsonUrl.empty()) {  // a deployment names it in its settings file
        engine::LogInfo("configuration: no address set; keeping the built-in values");
        co_return;
    }
    auto request = net::HttpClient::Current().Get(jsonUrl);
    co_await request;
    if (request->isError()) {
        engine::LogWarning("configuration: download failed (", request->error(), "); keeping the built-in values");
        co_return;
    }
    isJSONFetched = true;
    ApplyConfiguration(request->text());
}

void ThirdPartyController::ApplyConfiguration(const std::string& reply) {
    net::Json document = LenientJson::Parse(reply);
    const net::Json* result = document.is_discarded() ? nullptr : LenientJson::Object(document, "result");
    if (!result || !LenientJson::Bool(*result, "success")) {
        engine::LogWarning("configuration: the document is not a successful reply; nothing changes");
        return;
    }
    ReadResult(*result);
    ConstructMoreGames(*result);
    if (GameObj::is_AndroidEditor && isInstallAppPromotionOn == 1) ConstructAppInstallOffers(*result);
    if (GamePromotionManager::_instance != nullptr) GamePromotionManager::_instance->ConstructGamePromotionData(reply);
    VersionTest();
}

void ThirdPartyController::ReadResult(const net::Json& r) {
    auto text = [&r](const char* key) { return LenientJson::Text(r, key); };
    auto number = [&r](const char* key) { return LenientJson::Int(r, key); };

    gameNameAndroid = text("game_name_android");
    gameNameIOS = text("game_name_ios");
    letsPlayTextAndroid = text("letsPlayTextAndroid");
    letsPlayTextIOS = text("letsPlayTextIOS");
    gameName = gameNameAndroid;
    letsPlayText = letsPlayTextAndroid;
    newVersion = text("cur_ver");
    blockOldVersionGame = LenientJson::Bool(r, "blockOldVersionGame");
    isUpdatePopupOn = number("isUpdatePopupOn");
    introUpdateText = text("introUpdateText");
    gameSelectUpdateText = text("gameSelectUpdateText");

    introShareText = gameName + text("introShareText");
    introAllShareText = gameName + text("introAllShareText");
    lbShareText = text("lbShareText");
    lbAllShareText = text("lbAllShareText");
    gameOverShareText = text("gameOverShareText");
    gameOverAllShareText = text("gameOverAllShareText");
    privateRoomShareText1 = letsPlayText + text("privateRoomShareText1");
    privateRoomAllShareText1 = letsPlayText + text("privateRoomAllShareText1");
    privateRoomShareText2 = text("privateRoomShareText2");
    isIosLive = number("isIosLive");
    prefs::PlayerPrefs::SetInt("IOS_LIVE", isIosLive);
    if (isIosLive == 1) {
        introShareText = introAllShareText;
        lbShareText = lbAllShareText;
        gameOverShareText = gameOverAllShareText;
        privateRoomShareText1 = privateRoomAllShareText1;
    }
    privacyPolicyLink = text("privacyPolicyLink");
    fbPageLink = text("fbPageLink");
    inviteTncLink = text("inviteTncLink");
    videoGuideLink = text("videoGuidelineLink");
    isShowVideoGuideline = number("isShowVideoGuideline");
    supportEmailTo = text("supportEmailTo");

    introRatePopupOccurance = ConfigValueGuard::Divisor(r, "introRatePopupOccurance", kIntroRatePopupOccurance);
    isReferPopupOn = number("isReferPopupOn");
    referPopupCounter = ConfigValueGuard::Divisor(r, "referPopupCounter", kReferPopupCounter);
    referPopupRemainder = number("referPopupRemainder");
    isInviteAndEarnOn = number("isInviteAndEarnOn");
    isFbLoginOn = number("isFbLoginOn");
    isFbInviteOn = number("isFbInviteOn");
    isFbPageLikeOn = number("isFbPageLikeOn");
    static const std::array<const char*, 3> kInviteTypes = {"all", "app_users", "app_non_users"};
    if (int type = number("inviteType"); type >= 0 && type < static_cast<int>(kInviteTypes.size()))
        inviteType = kInviteTypes[static_cast<std::size_t>(type)];
    appRequestCountLimit = number("appRequestCountLimit");
    appRequestReward = number("appRequestReward");
    doMultiply = number("doMultiply");
    rewardMultiplier = number("rewardMultiplier");

    isBannerActive = number("isBannerActive");
    isBannerActiveOutgame = number("isBannerActiveOutgame");
    isAdmobVideoAds = number("isAdmobVideoAds");
    isVeloraVideoAds = number("isVeloraVideoAds");
    isIncrementalVideo = number("isIncrementalVideo");
    Static_VideoAD_Reward = number("Static_VideoAD_Reward");
    videoAdRewards = ConfigValueGuard::List(r, "VideoAD_Reward", {});
    isCoinsOnVideo = number("isCoinsOnVideo");
    interstitialFrequency = number("interstitial_freq");
    bannerAdType = text("bannerAdType");
    isBannerActiveIngame = number("isBannerActiveIngame");
    isFullscreenAdActive = number("isFullscreenAdActive");
    isNativeAdActive = number("isNativeAdActive");

    computerWinCoins = number("computerWinCoins");
    fasterWinCoins = number("fasterWinCoins");
    computerLimit = ConfigValueGuard::Pair(r, "computerLimit", kComputerLimit);
    localLimit = ConfigValueGuard::Pair(r, "localLimit", kLocalLimit);
    multiplayerLimit = ConfigValueGuard::Pair(r, "multiplayerLimit", kMultiplayerLimit);
    privateRoomLimit = ConfigValueGuard::Pair(r, "privateRoomLimit", kPrivateRoomLimit);
    ShowTwoPlayerOpponentLeft = number("ShowTwoPlayerOpponentLeft");
    lastTimeLeftValueMin = ConfigValueGuard::Number(r, "lastTimeLeftValueMin", kLastTimeLeftValueMin);
    lastTimeLeftValueMax = ConfigValueGuard::Number(r, "lastTimeLeftValueMax", kLastTimeLeftValueMax);
    dummyMultiplayerTimeLeftMin = ConfigValueGuard::Number(r, "dummyMultiplayerTimeLeftMin", kDummyMultiplayerTimeLeftMin);
    dummyMultiplayerTimeLeftMax = ConfigValueGuard::Number(r, "dummyMultiplayerTimeLeftMax", kDummyMultiplayerTimeLeftMax);

    isInstallAppPromotionOn = number("isInstallAppPromotionOn");
    installAppCoinReward = text("installAppCoinReward");
}

// Only a newer version on the server flags an update: an equal, older or
// missing one would tell players on the newest build to update and, with
// blockOldVersionGame, shut them out of the online tables.
void ThirdPartyController::VersionTest() {
    if (AppVersion::IsNewer(newVersion, currentVersion)) isNewVersionAvailable = true;
    if (isNewVersionAvailable && engine::World::Current().activeSceneName() == "IntroScreen" &&
        IntroController::_instance != nullptr)
        IntroController::_instance->VersionHelper();
}

bool ThirdPartyController::IsInternetAvailable() {
    switch (net::Reachability::Current()) {
        case net::NetworkReachability::NotReachable: isInternetConnected = false; break;
        case net::NetworkReachability::ReachableViaCarrierDataNetwork:
        case net::NetworkReachability::ReachableViaLocalAreaNetwork: isInternetConnected = true; break;
    }
    return isInternetConnected;
}

void ThirdPartyController::LogEvents(const std::string& str) {
    if (_firebaseManager && _firebaseManager->isFirebaseAvailable) _firebaseManager->LogEvent(str);
    sdk::SessionAnalytics::Current().LogEvent("Velora : " + str);
}

void ThirdPartyController::ShowToastMessage(const std::string& msg) {
    if (Utility::_obj) Utility::_obj->ShowToastMessage(msg);
}

// Nine digits 0 to 8 and ten digits 0 to 9, shuffled; the first six.
std::string ThirdPartyController::NameUniqueNumber() {
    std::string pool = "0123456780123456789";
    for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i)
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    return pool.substr(0, 6);
}

std::string ThirdPartyController::NameUniqueNumber(const std::string& /*sourceUrl*/) { return NameUniqueNumber(); }

std::string ThirdPartyController::GetAndroidID() { return app::DeviceIdentity::SecureSettingsId(); }

std::string ThirdPartyController::getCountryName() {
    GameObj::COUNTRY_NAME = app::DeviceIdentity::Country();
    return GameObj::COUNTRY_NAME;
}

void ThirdPartyController::GetDeviceTypeNew() {
    float r = AspectRatio::GetAspectRatioAsFloat();
    auto orientation = app::Screen::orientation();
    if (orientation == app::ScreenOrientation::Portrait || orientation == app::ScreenOrientation::PortraitUpsideDown)
        r = 1.0f / r;
    aspectRatio = r;
    if (r >= 2.0f) {
        isNewPhone = true;
        deviceType = 0;
    } else if (isNewPhone) {
        deviceType = 0;
    } else {
        deviceType = DeviceChecker::isPhone(static_cast<float>(app::Screen::width()),
                                            static_cast<float>(app::Screen::height()), app::Screen::dpi())
                         ? 0
                         : 1;
    }
}

void ThirdPartyController::OnApplicationLowMemory() {
    engine::LogInfo("low memory: ", art::Sprites::UnloadUnused(), " unused pictures unloaded");
}

void ThirdPartyController::FlurryEndSession() { sdk::SessionAnalytics::Current().EndSession(); }
