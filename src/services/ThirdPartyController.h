#pragma once
// The settings record and services hub, kept for the whole run. Every other
// component reads and writes its public fields through _instance. Its values
// come in three layers, each replacing the one before: the values it is
// created with (the scene may set any public field before creation ends),
// the built-in defaults of its first frame (InitVariables), and the main
// configuration document, downloaded once on that first frame when the
// device is online (FetchJSONData).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "net/LenientJson.h"
#include "media/Sprite.h"
#include "sdk/AdNetwork.h"
#include "sdk/AndroidBridge.h"
#include "services/AdsCallback.h"

class AdController;
class SocialShare;
class Utility;
class FirebaseController;
class PermissionManager;

class ThirdPartyController : public engine::Behaviour, public Tessaly::Ads::AdsCallback {
public:
    static inline thread_local ThirdPartyController* _instance = nullptr;

    // ---- service components, set in the scene ----
    AdController* _adsManager = nullptr;
    FirebaseController* _firebaseManager = nullptr;
    PermissionManager* _permissionManager = nullptr;
    SocialShare* _socialShare = nullptr;

    // ---- device ----
    float aspectRatio = 1.7777778f;
    int deviceType = 0;  // 0 phone, 1 tablet
    std::string FLURRY_API_ANDROID;
    std::string FLURRY_ID;

    // ---- game identity and version ----
    std::string gameNameAndroid = "Parvela";
    std::string gameNameIOS = "Orrindale";
    std::string gameName = "Ludo";
    std::string letsPlayTextAndroid = "Lets play Parvela!";
    std::string letsPlayTextIOS = "Lets play Orrindale!";
    std::string letsPlayText = "Lets play Ludo!";
    std::string app_id;
    std::string currentVersion;
    std::string newVersion;
    bool isNewVersionAvailable = false;
    bool blockOldVersionGame = false;

    // ---- main configuration document ----
    std::string jsonUrl_android = app::Settings::Current().GetString("configDocumentUrl");
    std::string jsonUrl_ios;
    bool isJSONFetched = false;
    int isIosLive = 0;

    // ---- server and list links ----
    std::string link_register_user_android = app::Settings::Current().GetString("registerUserAddress");
    std::string link_badwords_android = app::Settings::Current().GetString("badwordsDocumentUrl");
    std::string link_register_user;
    std::string link_badwords;

    // ---- configuration values ----
    int isUpdatePopupOn = 0;
    std::string introUpdateText;
    std::string gameSelectUpdateText;
    std::string introShareText;
    std::string introAllShareText;
    std::string lbShareText;
    std::string lbAllShareText;
    std::string gameOverShareText;
    std::string gameOverAllShareText;
    std::string privateRoomShareText1;
    std::string privateRoomAllShareText1;
    std::string privateRoomShareText2;
    std::string privacyPolicyLink;
    std::string fbPageLink;
    std::string inviteTncLink;
    std::string videoGuideLink;
    int isShowVideoGuideline = 0;
    std::string supportEmailTo;
    int introRatePopupOccurance = 0;
    int isReferPopupOn = 0;
    int referPopupCounter = 0;
    int referPopupRemainder = 0;
    int isInviteAndEarnOn = 0;
    int isFbLoginOn = 0;
    int isFbInviteOn = 0;
    int isFbPageLikeOn = 0;
    std::string inviteType;
    int appRequestCountLimit = 0;
    int appRequestReward = 0;
    int doMultiply = 0;
    int rewardMultiplier = 0;
    int isBannerActive = 0;
    int isBannerActiveOutgame = 0;
    int isAdmobVideoAds = 0;
    int isVeloraVideoAds = 0;
    int isIncrementalVideo = 0;
    int Static_VideoAD_Reward = 0;
    // The rewarded-video ladder; empty unless a document gives one.
    std::vector<int> videoAdRewards;
    int isCoinsOnVideo = 0;
    int interstitialFrequency = 0;
    std::string bannerAdType;
    int isBannerActiveIngame = 0;
    int isFullscreenAdActive = 0;
    int isNativeAdActive = 0;
    int computerWinCoins = 500;
    int fasterWinCoins = 500;
    // Limit pairs: always two entries, low then high.
    std::vector<int> computerLimit;
    std::vector<int> localLimit;
    std::vector<int> multiplayerLimit;
    std::vector<int> privateRoomLimit;
    int ShowTwoPlayerOpponentLeft = 0;
    // Waiting-time pairs; the minimum may lie above the maximum.
    int lastTimeLeftValueMin = 20;
    int lastTimeLeftValueMax = 31;
    int dummyMultiplayerTimeLeftMin = 25;
    int dummyMultiplayerTimeLeftMax = 31;
    int isInstallAppPromotionOn = 0;
    std::string installAppCoinReward;

    // ---- more games and app-install offers (ThirdPartyControllerOffers.cpp) ----
    // Filled from the configuration document; an entry joins its list when
    // its picture has arrived, so the lists are in arrival order.
    struct MoreGamesData {
        std::string APP_NAME;
        std::string ICON_LINK;
        std::string APP_ID;
        media::SpritePtr APP_ICON;
    };
    struct AppInstallData {
        std::string APP_NAME;
        std::string ICON_LINK;
        std::string PACKAGE_NAME;
        media::SpritePtr APP_ICON;
        bool IS_APP_INSTALLED = false;
    };
    std::vector<MoreGamesData> moreGameList;
    int totalMoreGameList = 0;   // the document's entries, the own game included
    int moreGameIconCount = 0;   // own-game entries and pictures arrived
    bool isMoreGamesImagesFetched = false;
    std::vector<AppInstallData> serverAppsList;
    int serverAppsCount = 0;  // 0 until every offered picture has arrived
    bool isAppInstallImagesFetched = false;
    std::vector<sdk::AndroidBridge::PackageInfo> packageInfo;
    std::vector<std::string> _phoneInstalledApps;
    // Packages the player went to install, not yet detected.
    std::vector<std::string> appInstallList;

    void GetInstalledAppsList();
    void RefreshInstalledAppList();
    bool IsAppInstalled(const std::string& package);
    engine::Routine FetchMoreGameImages(std::string link, std::function<void(media::SpritePtr)> callback);
    engine::Routine FetchAppInstallImages(std::string link, std::function<void(media::SpritePtr)> callback);
    // installAppCoinReward as a whole number ("," separating thousands);
    // none for a text that is not one.
    std::optional<int> InstallAppReward() const;

    // ---- downloaded content lists ----
    // The quick-chat phrases and their stripe colours (hex colour texts), index
    // for index: the shipped list until a download brings a usable one.
    std::string chatMessageLink_Android = app::Settings::Current().GetString("chatMessagesDocumentUrl");
    std::string chatMessageLink;
    std::vector<std::string> ChatMessages;
    std::vector<std::string> ChatMessageColor;
    bool isChatMessagesFetched = false;  // a download brought a usable list
    // The bot names' documents; each list is read once, from its download or
    // else from its shipped file.
    std::string link_dummy_girls_android = app::Settings::Current().GetString("girlsNamesDocumentUrl");
    std::string link_dummy_boys_android = app::Settings::Current().GetString("boysNamesDocumentUrl");
    bool dummyGirlsNamesFetched = false;
    bool dummyBoysNamesFetched = false;

    // ---- refer-and-earn ----
    std::string jsonReferUrl_android = app::Settings::Current().GetString("referDocumentUrl");
    std::string jsonReferUrl;
    std::string offerValidity, offerValidityFormatted, offerValidityText1, offerDetailsText1;
    std::string offerHowText1, offerHowText2_1, offerHowText2_2, offerHowText3;
    std::string termsText1, termsText2, termsText3, termsText4, termsText5, termsText6, termsText7, termsText8;
    std::string mailBodyText1;
    std::string mailBodyText2;
    std::string mailBodyText3;
    std::string mailBodyNote1;
    std::string mailBodyNote2;
    std::string mailSubject;
    std::string emailTo;
    double totalReferralCount = 0;
    double totalRedeemedCount = 0;
    double totalRedeemableCount = 0;
    int isMeBlocked = 1;
    int isRedeemed = 1;
    std::string redeemedCode;
    bool isReferJSONFetched = false;
    bool isReferValuesFetched = false;
    // The redeem mail's only recipient (settings "referralRedeemMail"); a
    // document's emailTo is used only when it names the same address.
    std::string referralRedeemMail = app::Settings::Current().GetString("referralRedeemMail");
    // New own codes made in a row because the server refused the one before;
    // from kFreshInviteCodesInARow on, the next ask waits for the watcher.
    static constexpr int kFreshInviteCodesInARow = 3;
    int freshInviteCodes = 0;

    // ---- the ad policy ----
    // The second network: a scene's game id and switch, and its placements.
    bool enableVeloraBannerAds = false;
    std::string veloraAndroidAdID;
    std::string veloraAdsRewardedVideoPlacementId = "rewardedVideo";
    std::string veloraAdsInterstitialPlacementId = "interstitial";
    std::string veloraAdsBannerPlacementId = "veloraadsbanner";
    bool isVeloraBannerLoaded = false;
    // The interstitial now requested or playing was asked for by the game over.
    bool isGameOverInterstitial = false;
    // The primary network reported the reward earned; paid when the ad closes.
    bool isVideoWatchedSuccessful = false;
    bool isExitPopupVideoAdShown = false;  // a video was offered on an exit popup in this run
    // One-shot hooks a caller may set before asking for an ad.
    std::function<void()> _rewardedVideoFailedToLoad;
    std::function<void()> _rewardedVideoClosed;
    std::function<void()> _rewardedVideoCompleted;
    std::function<void()> _interstitialClosedAndSuccess;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

    void InitVariables();
    engine::Routine FetchJSONData();

    // Replaces the phrase lists by the "ChatMessages" array of a phrase
    // document: each distinct "msg" with its "Color" (white when that is no
    // colour); a repeated phrase is skipped with its colour. A document that
    // yields no phrase changes nothing and answers false.
    bool ReadChatMessages(std::string_view document);
    // The shipped phrase and name files, the fallbacks of the downloads.
    void AssignChatJSON();
    void FetchDummyNames();
    void InitChatLink();
    engine::Routine GetChatMessageList();
    void FetchGirlsNamesJSON();
    void FetchBoysNamesJSON();

    // ---- refer-and-earn ----
    // The own code of the preference "MY_REFER_CODE", made when there is none.
    void RequestInitInviteCode();
    // 12 distinct characters of A-Z, a-z and 0-9 in random order.
    std::string UniqueReferID();
    // The server's code for the player; "" makes a new one and asks again
    // 1 s later (not past kFreshInviteCodesInARow in a row).
    void RefreshInviteCode(const std::string& _inviteCode);
    engine::Routine FetchReferEarnData();
    // Reads a refer-and-earn texts document; false when it is not a
    // successful one (nothing changes then).
    bool ReadReferDocument(std::string_view document);

    // The reachability answer of the connectivity test on this platform.
    bool IsInternetAvailable();

    // One named analytics event, to both analytics services.
    void LogEvents(const std::string& str);
    void ShowToastMessage(const std::string& msg);
    // Six digits for guest names.
    std::string NameUniqueNumber();
    std::string NameUniqueNumber(const std::string& sourceUrl);

    // The ad calls of the screens; the policy picks the network.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowNormalVideoAd();
    bool isSquareBannerAvailable();
    // The exit popup's delayed step: only while it is still open.
    void ShowSquareBanner();
    void HideSquareBanner();
    // A rewarded video, alternating the networks; the argument is not used.
    void ShowVideoAd(bool isNormalVideo_ = false);
    void ApplyReward();

    // ---- the second network ----
    void InitVeloraVideoAd();
    void ShowAdmobVideoAd();
    void ShowVeloraVideoAd(bool isRewardedAd);
    bool IsVeloraAdsReady(const std::string& placementId_);
    void ShowVeloraInterstitial();
    void HandleShowResult(sdk::ShowResult result);
    void AdmobVideoFailedGoForVeloraAds();
    void LoadVeloraBannerAds();
    void VeloraBannerLoaded();
    void VeloraBannerFailedToLoad();
    void OnVeloraAdsReady(const std::string& placementId);
    void OnVeloraAdsDidError(const std::string& message);
    void OnVeloraAdsDidStart(const std::string& placementId);
    void OnVeloraAdsDidFinish(const std::string& placementId);
    void DummyAdPopupCallback(bool result);

    // ---- forwarders to the primary network's wrapper ----
    void InitMobileAds();
    // A second start of the primary network, whose answer is not used: the
    // wrapper's own start is the one the ads wait for.
    void InitGoogleAds();
    void FetchBannerAd();
    void FetchSquareBannerAd();
    void FetchSmartBannerAd();
    void FetchInterstitialAd();
    void FetchRewardedVideo();
    void ShowSquareBannerWithDelay();
    bool IsMobileAdsInitialized();
    bool IsBannerAdLoaded();
    bool IsSquareBannerAdLoaded();
    bool IsSmartBannerAdLoaded();
    bool IsInterstitialAdLoaded();
    bool IsVideoAdLoaded();

    // ---- AdsCallback ----
    void onInterstitialLoaded() override {}
    void onInterstitialFailedToLoad() override {}
    void onInterstitialShown() override;
    void onInterstitialClosed() override;
    void onInterstitialClicked() override {}
    void onRewardedVideoLoaded() override {}
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoFailedToShow() override {}
    void onRewardedVideoShown() override {}
    void onRewardedVideoStarted() override {}
    void onRewardedVideoClosed() override;
    void onRewardedVideoCompleted() override { isVideoWatchedSuccessful = true; }
    void onRewardedVideoClicked() override {}

    std::string GetAndroidID();
    std::string getCountryName();
    void GetDeviceTypeNew();
    void FlurryEndSession();
    // Registered with the low-memory notice: unloads the assets nothing uses.
    void OnApplicationLowMemory();

private:
    // Reads the reply of the main configuration document.
    void ApplyConfiguration(const std::string& reply);
    void ReadResult(const net::Json& result);
    void ConstructMoreGames(const net::Json& result);
    void ConstructAppInstallOffers(const net::Json& result);
    std::string _platformMoreGames;
    int totalAppInstallList = 0;
    int totalAppsToInstall = 0;
    int iconCount = 0;
    void VersionTest();
    engine::Routine VeloraBannerWhenReady();
    engine::Routine WaitForVeloraStart();
    engine::Routine RewardAfterClose();
    engine::Routine FailedToLoadHook();
    // The wrapper is there and answers `query` with true.
    bool PrimaryLoaded(bool (AdController::*query)() const) const;
    void NoVideo();
    static void RunOnce(std::function<void()>& hook);

    std::uint64_t veloraBannerRoutine_ = 0;

    // One download of a bot-name document into `names`: the reply, or else
    // the shipped text; a list that yields no name keeps the one before.
    engine::Routine FetchNames(std::string link, const std::string& fallback, std::vector<std::string> Utility::*names,
                               bool& fetched, bool& inFlight);

    std::string chatJsonString;
    std::string link_dummy_girls_names, link_dummy_boys_names;
    std::string jsonStringGirls, jsonStringBoys;
    // A download of that list is under way; the watcher does not stack another.
    bool chatInFlight = false, girlsInFlight = false, boysInFlight = false;

    bool isNewPhone = false;
    bool isInternetConnected = false;
    std::string jsonUrl;
};
