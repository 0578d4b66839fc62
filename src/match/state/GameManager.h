#pragma once
// The app manager, kept for the whole run: toast texts, the coin balance,
// lobby checks, match flags and the turn clock's phases.

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "media/Sprite.h"
#include "net/LenientJson.h"

class GameManager : public engine::Behaviour {
public:
    static inline thread_local GameManager* _obj = nullptr;

    std::string noInternetText = "No Internet Connection";
    std::string noRoomText = "No Room Available";
    std::string serverConnectionFailedText = "Server Connection Failed";
    std::string noEnoughCoinsText = "No Enough Coins";
    std::string leaderboardNotLoadedText = "Leaderboard Not Loaded";
    std::string moreGameWaitText = "Please Wait, more games list is loading...";
    std::string countryListNotLoadedText = "Country List Not Loaded";
    std::string ranOutOfTimeText = "You ran out of time";
    std::string ranOutOfAllChanceText = "You ran out of all missed chance";
    std::string serverErrorText = "Internal Server Error";
    std::string fewPlayersFoundText = "Few Players Found";
    std::string noPlayersFoundText = "No Players found";
    std::string searchingPlayerCancelledText = "Searching Players Cancelled";
    std::string fbLoginCancelledText = "Facebook Login Cancelled";
    std::string fbPhotoCancelledText = "Facebook Photo Use Cancelled";
    std::string errorText = "Error, Try again Later";
    std::string appRequestCancelledText = "App Request Cancelled";
    std::string noCountryPicText = "Proceeding without Country and Profile Pic";
    std::string noPicText = "Proceeding without Profile Pic";
    std::string noCountryText = "Proceeding without Country";
    std::string noVideoText = "Video not available";
    std::string checkInternetText = "Check Your Internet Connection";
    std::string referralBlockedText = "You've been temporarily blocked";
    std::string enterReferralCodeText = "Enter the referral code you received";
    std::string ownCodeEnterText = "You can not enter your own code";
    std::string ownCodeRedeemText = "You can not redeem your own code";
    std::string invalidReferralCodeText = "Please enter a valid referral code";
    std::string referralErrorText = "Error, Try again Later";
    std::string referralCodeSuccessText = "Referral code redeemed successfully";
    std::string appInstalledText1 = "App Installed.";
    std::string appInstalledText2 = "Rewarded Coins";
    std::string appInstallTimeoutText = "App Install Timeout. Try again later.";
    std::string introUpdateText =
        "Please update to the latest version\n\nWe've made changes to the game that will improve your Experience";
    std::string gameSelectUpdateText =
        "Multiplayer Mode needs updated version\n\nPlease Update Now with the latest version to enjoy the Multiplayer";
    std::string loadingText = "Loading, Please Wait";
    std::string acceptedText = "Accepted your request";
    std::string rejectedText = "Rejected your request";
    std::string blockedText = "Blocked your request";

    // The last leaderboard reply whose "result" was true.
    net::Json leaderBoardData;
    bool isLbDataFetched = false;
    bool isLbTextureFetched = false;
    bool isLanguageNamesFetched = false;
    int userDefaultCoins = 0;
    std::vector<std::string> LeaderBoardImageLinks;
    std::vector<media::SpritePtr> LeaderBoardImageSprites;  // entry i belongs to row i
    double selectedLobbyAmount = 0;
    std::vector<double> winningPrize;
    std::vector<double> lobbyEntryAmount;
    bool isIndia = true;
    bool isPhotoEdit = false;
    bool isGameStarted = false;
    bool fbAppRequest = false;
    bool isFbBtnClicked = false;
    bool isGameFinished = false;
    int videoAdsCounter = 0;
    bool isVideoWatched = false;
    bool isGamePlayStarted = false;
    bool isRateClicked = false;
    int ratePopupOccurance = 2;
    std::array<engine::Color, 3> _phaseColor = {engine::Color::Black(), engine::Color::Black(),
                                                engine::Color(1, 0, 0)};
    std::array<float, 3> _colorPhaseTime = {20, 12, 7};
    bool isBgMusicRunning = false;
    int introScreenCounter = 0;
    // Seconds left of the daily-reward countdown.
    double remainingTime = 0;
    bool isDataCleared = false;
    bool isFocussed = true;
    bool isDisconnected = false;
    bool ranOutOfChances = false;
    int playerTtl = 30000;
    // The font of the Hindi entry of the language list.
    std::string _hindiFont = "Lohit Devanagari";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // An online match going to the background shows the connection check for a second.
    void OnApplicationPause(bool paused) override;

    // Adds `coins` (negative to spend) to the stored balance and reports it.
    void CoinTransaction(double coins);
    bool IsEnoughCoins(int _coins);
    bool IsValidLobby(int _lobbyNumber);
    void InitVariables();
    // The translated toast texts in the current language; the referral
    // texts have no terms and stay English.
    void InitializeToastMsgs();

    // Disconnects the rooms client when it is connected.
    static void DisconnectPhoton();

    // The stored balance; an empty or malformed text reads as 0 (logged).
    static double ReadBalance();
    static std::string BalanceText(double value);
};
