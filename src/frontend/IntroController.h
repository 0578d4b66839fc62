#pragma once
// The intro menu's controller: resets its panels, runs the chain of start
// popups (update, daily reward, rate, invite-and-earn; each close opens the
// next one due, the last sets "IntroScreen" and starts the daily-reward
// countdown), the cross-promotion popup on its own counter, the exit popup
// and the blocking loading overlay.
//
// Screen names: "" while a start popup is pending or a popup closes;
// "IntroUpdateScreen", "RateUsPopUp", "DailyRewards", "InviteEarnScreen" (and its panels),
// "ExitPopup", "SettingPopup", "PurchasePopup", "RewardSuccessScreen",
// "LeaderboardScreen", "MoreGamesScreen" while open; "IntroScreen" when none is.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class LoaderRotation;

class IntroController : public engine::Behaviour {
public:
    static inline thread_local IntroController* _instance = nullptr;

    // Scene objects.
    engine::GameObject* _updatePopup = nullptr;
    engine::GameObject* RateUsScreen = nullptr;
    engine::GameObject* _gamePromotion = nullptr;
    engine::GameObject* LoadingProgressScreen = nullptr;
    engine::GameObject* _moreCoinsBtn = nullptr;
    engine::GameObject* ExitPopup = nullptr;
    // The invite-and-earn button and screen; the screen's panels are
    // "GetReferralCount", "RedeemReferralCode" and "BlockedScreen".
    engine::GameObject* _inviteEarnBtn = nullptr;
    engine::GameObject* _inviteEarnScreen = nullptr;
    engine::GameObject* dailyRewardScreen = nullptr;
    engine::GameObject* coinCollectScreen = nullptr;
    // The country and language lists (also the login container's), and the
    // language button, whose first child is its label.
    engine::GameObject* _flagScreen = nullptr;
    engine::GameObject* _languageScreen = nullptr;
    engine::GameObject* _selectedLanguage = nullptr;
    // The settings popup, with its six switches under "OptionGroup"; parked
    // off screen and inactive while closed.
    engine::GameObject* SettingScreen = nullptr;
    // The coins panel, parked off screen and inactive while closed, and the
    // reward popup over it; the install offer's screens when the scene has them.
    engine::GameObject* _moreCoinsScreen = nullptr;
    engine::GameObject* _rewardSuccessfulScreen = nullptr;
    engine::GameObject* _appInstallScreen = nullptr;
    engine::GameObject* _appInstallProgress = nullptr;
    // The leaderboard panel with its scaling card "LbObject", and the
    // more-games panel with its scaling "ScrollView", whose rows are copies of
    // moreGameStripe under "ScrollView/Viewport/MoreGameList"; each inactive
    // at scale 0 while closed.
    engine::GameObject* _leaderboardScreen = nullptr;
    engine::GameObject* moreGameScreen = nullptr;
    engine::GameObject* moreGameStripe = nullptr;
    std::vector<engine::GameObject*> MoreGameStripeArray;

    // The install offers' grid rows go under AppStripeParent, made from the
    // AppStripe template; the progress panel's icons from appInstallIcon.
    engine::GameObject* AppStripeParent = nullptr;
    engine::GameObject* AppStripe = nullptr;
    engine::GameObject* appInstallIcon = nullptr;
    // Ticks of the install poll since it started.
    int dotCounter = 0;

    bool isTweening = false;
    float tweenTime = 0.25f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Steps of the first frame.
    void InitVariables();
    // Offers the update popup on every 7th intro visit of the run while a new
    // version is flagged; also called when the configuration arrives.
    void VersionHelper();
    void CheckForGamePromotion();
    // Whether the rate popup is due now; choosing it resets its counter. It is
    // chosen at most once per visit of the intro.
    bool DoShowRatePopup();
    bool DoShowReferPopup();

    void ShowUpdatePopup();
    void HideUpdatePopup();
    void ShowAppRatingPopup();
    void HideAppRatingPopup();
    void ShowGamePromotion();
    void HideGamePromotion();
    void ShowLoadingProgressScreen();
    void HideLoadingProgressScreen();
    // A platform alert's pressed button: "Yes" opens the game's store page;
    // any other answer does nothing.
    void alertButtonClicked(const std::string& btnName);

    // The exit popup.
    void ShowExitPopup();
    void ResizeExitPopup(bool isSquareAdAvailable);
    // The coins panel ("PurchasePopup") and its reward popup
    // ("RewardSuccessScreen"); a close of a panel that is not open does nothing.
    void UpdateMoreCoinsScreen();
    // Off screen at (0, 1200), inactive.
    void ParkMoreCoinsScreen();
    void ShowMoreCoinsScreen();
    void HideMoreCoinsScreen();
    void ShowRewardSuccessfulPopup(int reward, int nextReward);
    void HideRewardSuccessfulPopup();
    void OnYesAndNoButton(const std::string& btnName);

    // The app-install offers (IntroControllerAppInstall.cpp): the grid
    // "AppInstallScreen", and "AppInstallProgressScreen" whose poll, once a
    // second for twelve minutes from its start, pays each detected install
    // once. Offers are chosen by package id: the list shrinks as installs
    // are found.
    void ShowAppInstallScreen();
    void HideAppInstallScreen();
    void CreateAppListGrid();
    void AppInstallClicked(const std::string& packageId);
    void ShowAppInstallProgressScreen(const std::string& packageId);
    void HideAppInstallProgressScreen();
    void CheckIsAppInstalled();

    // The invite-and-earn screen and its panels ("InviteEarnScreen",
    // "BlockedScreen", "ReferralCodeScreen", "InviteCountScreen"). Until the
    // player's referral record has come the screen opens unblocked, asking
    // for it, and the code panel unapplied with its apply button disabled.
    void ShowHideInviteBtn();
    // The first frame's parking of the screen and its panels.
    void ParkInviteEarnScreen();
    void ShowInviteEarnScreen();
    void HideInviteEarnScreen();
    void ShowBlockedScreen();
    void HideBlockedScreen();
    void ShowReferralCodeScreen();
    void HideReferralCodeScreen();
    void ShowInviteCountScreen();
    void HideInviteCountScreen();

    // The settings popup. Its switches show the stored values, set without
    // running their handlers.
    void UpdateSettingScreen();
    void ShowSettingScreen();
    void HideSettingScreen();
    // Off screen at (1200, 0), and inactive there.
    void ParkSettingScreen();
    // Store a switch of the popup (0 = on, but fast move 1 = on) and refresh
    // the popup; the music switch also starts or stops the music.
    void OnSound(bool isChecked);
    void OnMusic(bool isChecked);
    void OnFastMove(bool isChecked);
    void OnGameChat(bool isChecked);
    void OnSmileys(bool isChecked);
    void OnVibration(bool isChecked);

    // The leaderboard opens once its reply and every row's picture are in
    // (else a toast); the more-games list once two entries are handled (else
    // a toast), its rows made again on each opening. A row's press opens
    // that game's store page.
    void ShowLeaderboardScreen();
    void HideLeaderboardScreen();
    void ShowMoreGamesList();
    void CreateMoreGameGrid();
    void HideMoreGamesList();
    void OnGameClicked(const std::string& appID);

    // The chain's step after the daily-reward popup has closed.
    void OnDailyRewardClosed();

    // The country and language lists ("FlagScreen", "LanguageScreen"): they
    // cover the screen whose name they keep in GameObj::prevScreenName and
    // restore when they close. The flag list opens only once it has rows.
    void SetCurrentLanguage();
    void ShowFlagScreen();
    void HideFlagScreen();
    void ShowLanguageScreen();
    void HideLanguageScreen();
    // Where a closed list waits: below the screen, whatever its height.
    static constexpr engine::Vector2 kListHidden{0, -2400};

private:
    // The chain's step after the update popup has closed (or when it was
    // flagged but does not come).
    void AfterUpdatePopup();
    // The chain's step after the rate popup's place: it has closed, or it is not due.
    void AfterRatePopup();
    // Opens the automatic invite-and-earn screen, or ends the chain when it
    // does not open.
    void ShowReferOrEnd();
    // The end of every road through the chain: the countdown runs and the
    // screen name is "IntroScreen".
    void EndStartChain();
    // The loading overlay's spinner, when the scene gives it one.
    LoaderRotation* Loader() const;

    // The poll's close of the progress panel, when it shows.
    void CloseProgressIfShown();
    std::vector<engine::GameObject*> AppStripeArray;
    bool updatePopupScheduled = false;
    bool ratePopupChosen = false;
};
