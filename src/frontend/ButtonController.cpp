/*
 * Turns button presses and the back key into controller calls, scene loads and store or web pages.
 * The small functions at the top wrap the shared controller instances, test them for null and give
 * the back-key table plain function pointers; several button handlers reuse them. State passes
 * between handlers and scenes through statics: GameObj holds the screen name, the online and guest
 * flags and the table number, and GameManager holds the table's entry amount. The handlers that
 * call PlayGame set the online and guest flags before they do so.
 */
#include "frontend/ButtonController.h"

#include <array>
#include <string_view>

#include "account/GuestLogin.h"
#include "account/UserProfile.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/GameSelectionController.h"
#include "frontend/InfoController.h"
#include "frontend/IntroController.h"
#include "frontend/StorePage.h"
#include "frontend/TextNumber.h"
#include "match/GameController.h"
#include "input/Input.h"
#include "match/state/AudioController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "online/NetworkManager.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/GamePromotionManager.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/EventSystem.h"

namespace {

// These accessors can return null, so callers test the result before using it. A press meant for
// an absent controller then has no effect beyond its sound, its event and any static it sets.
IntroController* Intro() { return IntroController::_instance; }
GameSelectionController* Selection() { return GameSelectionController::_instance; }
GameController* Board() { return GameController::_instance; }
const std::string& ActiveScene() { return engine::World::Current().activeSceneName(); }
void Load(const std::string& scene) { engine::World::Current().LoadScene(scene); }

void LoadIntro() { Load("IntroScreen"); }
void ShowToast(const std::string& text) {
    // Without a Utility instance the text is dropped, so callers cannot count on the player having
    // seen it.
    if (Utility::_obj) Utility::_obj->ShowToastMessage(text);
}
std::string AppId() { return ThirdPartyController::_instance ? ThirdPartyController::_instance->app_id : ""; }
void Nothing() {}
void LeaveRoomScreen() {
    // Cleared outside the null test, so the joining flag is reset even when no selection
    // controller exists.
    GameObj::isJoining = false;
    if (Selection()) Selection()->HideCreateJoinRoomScreen();
}
void HideInviteEarn() {
    if (Intro()) Intro()->HideInviteEarnScreen();
}
void HideReferralCode() {
    if (Intro()) Intro()->HideReferralCodeScreen();
}
void HideBlocked() {
    if (Intro()) Intro()->HideBlockedScreen();
}
void HideInviteCount() {
    if (Intro()) Intro()->HideInviteCountScreen();
}
void HideDailyRewards() {
    // Goes through the close button's own handler, so the touch guard applies to the back key here
    // too.
    if (ButtonController::_instance) ButtonController::_instance->OnDailyRewardsBackClicked();
}
void HideIntroUpdate() {
    if (Intro()) Intro()->HideUpdatePopup();
}
void HideSelectionUpdate() {
    if (Selection()) Selection()->HideUpdateScreen();
}
// The rate popup of the active scene.
void HideRatePopup() {
    // The popup exists in two scenes under the same screen name, so the scene name picks the
    // controller. In any other scene the call does nothing.
    if (ActiveScene() == "IntroScreen" && Intro()) Intro()->HideAppRatingPopup();
    if (ActiveScene() == "LudoBoard" && GameController::_instance) GameController::_instance->HideAppRatingPopup();
}
// The board's screens.
void BoardBack() {
    if (!Board()) return;
    // Online, the key brings up the remove popup. Offline it takes the pause button's path,
    // including the touch guard in OnPauseClicked.
    if (GameObj::isOnline)
        Board()->ShowRemovePopup(nullptr);
    else if (ButtonController::_instance)
        ButtonController::_instance->OnPauseClicked();
}
MultiplayerController* Online() { return MultiplayerController::_instance; }
void CancelSearch() {
    if (Online()) Online()->onHideConnectingPlayerScreen();
}
void HidePrizes() {
    if (Online()) Online()->HidePrizeDetails();
}
void HideStats() {
    if (Online()) Online()->HidePlayerStats();
}
void CloseSmileyPanel() {
    if (Online()) Online()->CloseSmileyPanel();
}
void CloseSendMsgPanel() {
    if (Online()) Online()->CloseSendMsgPanel();
}
void HidePause() {
    if (Board()) Board()->HidePauseScreen();
}
void HideRemovePlayers() {
    if (Board()) Board()->HideRemovePlayerScreen();
}
void AnswerNo() {
    // The controller takes the name of a button, so the back key supplies one itself as if that
    // button had been pressed.
    if (Board()) Board()->OnYesNoButtonClicked("NoButton");
}
void HideInstallProgress() {
    if (Intro()) Intro()->HideAppInstallProgressScreen();
}
void HideInstallOffers() {
    if (Intro()) Intro()->HideAppInstallScreen();
}
void HideIntroCoins() {
    if (Intro()) Intro()->HideMoreCoinsScreen();
}
void HideSelectionCoins() {
    if (Selection()) Selection()->HideMoreCoinsScreen();
}
void HideIntroReward() {
    if (Intro()) Intro()->HideRewardSuccessfulPopup();
}
void HideSelectionReward() {
    if (Selection()) Selection()->HideRewardSuccessfulPopup();
}
void HideSettings() {
    if (Intro()) Intro()->HideSettingScreen();
}
void HideLeaderboard() {
    if (Intro()) Intro()->HideLeaderboardScreen();
}
void HideMoreGames() {
    if (Intro()) Intro()->HideMoreGamesList();
}
void ShowExit() {
    if (Intro()) Intro()->ShowExitPopup();
}
void CloseExit() {
    // The screen name goes back to the intro's before the answer is given, and even without an
    // intro controller. The popup's own buttons reach the same method through
    // OnExitYesNoButtonClicked, which passes the pressed name instead of a fixed one.
    GameObj::screenName = "IntroScreen";
    if (Intro()) Intro()->OnYesAndNoButton("NoButton");
}
void HideLobby() {
    if (Selection()) Selection()->onHideLobbyScreen();
}
void HideLowCoins() {
    if (Selection()) Selection()->HideInsufficientCoins();
}
void HideGuestLogin() {
    if (GuestLogin::_obj) GuestLogin::_obj->HideGuestLoginScreen();
}
void HideDetailProfile() {
    if (UserProfile::_obj) UserProfile::_obj->HideDetailedProfile();
}
void HidePhotoPage() {
    if (UserProfile::_obj) UserProfile::_obj->HidePhotoEditScreen();
}
void HidePicturePreview() {
    if (UserProfile::_obj) UserProfile::_obj->HideExternalImageScreen();
}
void HideAvatarGrid() {
    if (UserProfile::_obj) UserProfile::_obj->HideAvatarScreen();
}
void HideFlagList() {
    if (Intro()) Intro()->HideFlagScreen();
}
void HideLanguageList() {
    if (Intro()) Intro()->HideLanguageScreen();
}
// The private rooms' starts wait for the update when any newer version is out.
bool PrivateRoomGate() {
    // Only isNewVersionAvailable is tested here, while OnLobbySelected also needs
    // blockOldVersionGame. With a newer version out and that flag off, private rooms are held back
    // and tables are not. Without settings nothing is held back. True tells the caller to stop,
    // even when there was no selection controller to show the update screen.
    const ThirdPartyController* settings = ThirdPartyController::_instance;
    if (settings == nullptr || !settings->isNewVersionAvailable) return false;
    if (Selection()) Selection()->ShowUpdateScreen();
    return true;
}

void CloseModePage() {
    if (Selection()) Selection()->SetBackToNormal();
}

// Up to four screen names that share one action. A row with fewer names leaves the remaining
// entries as empty views, which the lookup has to keep from matching.
struct BackKeyRow {
    std::array<std::string_view, 4> names;
    // Called without a null test, so each row must name a function; the row that should ignore the
    // key uses Nothing.
    void (*action)();
};

// In the order of the screens' precedence; the first row naming the screen acts.
constexpr std::array kBackKeyTable = {
    BackKeyRow{{"ReferralCodeScreen"}, HideReferralCode},
    BackKeyRow{{"BlockedScreen"}, HideBlocked},
    BackKeyRow{{"InviteCountScreen"}, HideInviteCount},
    BackKeyRow{{"InviteEarnScreen"}, HideInviteEarn},
    BackKeyRow{{"DailyRewards"}, HideDailyRewards},
    BackKeyRow{{"ConnectionCheckLoading"}, Nothing},
    BackKeyRow{{"Player2TimeoutScreen"}, LoadIntro},
    BackKeyRow{{"IntroUpdateScreen"}, HideIntroUpdate},
    BackKeyRow{{"GameSelectUpdateScreen"}, HideSelectionUpdate},
    BackKeyRow{{"CoinReturnedScreen"}, LoadIntro},
    BackKeyRow{{"RateUsPopUp"}, HideRatePopup},
    BackKeyRow{{"GameoverScreen"}, LoadIntro},
    BackKeyRow{{"AppInstallProgressScreen"}, HideInstallProgress},
    BackKeyRow{{"AppInstallScreen"}, HideInstallOffers},
    BackKeyRow{{"InGameRewardSuccessScreen"}, HideSelectionReward},
    BackKeyRow{{"RewardSuccessScreen"}, HideIntroReward},
    BackKeyRow{{"MoreCoinsScreen"}, HideSelectionCoins},
    BackKeyRow{{"LudoScreen"}, BoardBack},
    BackKeyRow{{"PauseScreen"}, HidePause},
    BackKeyRow{{"ConnectingPlayerScreen"}, CancelSearch},
    BackKeyRow{{"WinningPrizeScreen"}, HidePrizes},
    BackKeyRow{{"PlayerStats"}, HideStats},
    BackKeyRow{{"SmileyPanelScreen"}, CloseSmileyPanel},
    BackKeyRow{{"MessagePanelScreen"}, CloseSendMsgPanel},
    BackKeyRow{{"RemovePlayerScreen"}, HideRemovePlayers},
    BackKeyRow{{"RemovePopupScreen"}, AnswerNo},
    BackKeyRow{{"GuestLoginScreen"}, HideGuestLogin},
    BackKeyRow{{"DetailProfileScreen"}, HideDetailProfile},
    BackKeyRow{{"ExternalImageScreen"}, HidePicturePreview},
    BackKeyRow{{"AvatarScreen"}, HideAvatarGrid},
    BackKeyRow{{"PhotoEditScreen"}, HidePhotoPage},
    BackKeyRow{{"FlagScreen"}, HideFlagList},
    BackKeyRow{{"LanguageScreen"}, HideLanguageList},
    BackKeyRow{{"IntroScreen", "RegisterScreen"}, ShowExit},
    BackKeyRow{{"ExitPopup"}, CloseExit},
    BackKeyRow{{"InfoScreen"}, LoadIntro},
    BackKeyRow{{"ComputerMode", "LocalMode", "OnlineMode", "ChallengeMode"}, CloseModePage},
    BackKeyRow{{"SelectLobbyScreen"}, HideLobby},
    BackKeyRow{{"NoEnoughCoinScreen"}, HideLowCoins},
    BackKeyRow{{"GameSelection"}, LoadIntro},
    BackKeyRow{{"CreateRoomScreen", "JoinRoomScreen"}, LeaveRoomScreen},
    BackKeyRow{{"SettingPopup"}, HideSettings},
    BackKeyRow{{"PurchasePopup"}, HideIntroCoins},
    BackKeyRow{{"LeaderboardScreen"}, HideLeaderboard},
    BackKeyRow{{"MoreGamesScreen"}, HideMoreGames},
    BackKeyRow{{"ConnectionTimeoutScreen"}, LoadIntro},
};

}  // namespace

// The pointer is thread_local, so it is set only for the thread that runs Awake; other threads
// keep their own, initially null. A later controller's Awake replaces an earlier one.
void ButtonController::Awake() { _instance = this; }

void ButtonController::OnDestroy() {
    // Cleared only while it still points here. If the next controller has already run its Awake,
    // destroying this one must not wipe the new pointer.
    if (_instance == this) _instance = nullptr;
}

void ButtonController::OnBackButtonClicked() {
    PlayClickSound();
    const std::string& screen = GameObj::screenName;
    // An empty name would equal the unused entries of the first row and run HideReferralCode, so
    // it has to leave before the search.
    if (screen.empty()) return;
    for (const BackKeyRow& row : kBackKeyTable) {
        for (std::string_view name : row.names)
            if (name == screen) {
                // The return must follow at once: an action may change GameObj::screenName, which
                // `screen` refers to, and a continued search could then match a second row.
                row.action();
                return;
            }
    }
}

void ButtonController::OnExitYesNoButtonClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    // The pressed object's name is the answer, so renaming either button in the scene changes what
    // the intro controller receives.
    if (Intro()) Intro()->OnYesAndNoButton(PressedName());
}

// ---- intro menu ---------------------------------------------------------------------

void ButtonController::OnPlayButtonClicked() {
    if (isMultiTouch()) return;
    LogEvent("Play Clicked");
    PlayClickSound();
    // Tweens are stopped before the scene is replaced, so none is left running on objects of the
    // intro.
    tween::KillAll();
    Load("GameSelection");
}

void ButtonController::OnInfoButtonClick() {
    if (isMultiTouch()) return;
    LogEvent("Info Clicked");
    PlayClickSound();
    Load("InfoScreen");
}

void ButtonController::OnRulesClicked() {
    if (isMultiTouch()) return;
    LogEvent("Rules Clicked");
    // Continues as a press on the info button, so one press logs "Rules Clicked" and then "Info
    // Clicked", and the click sound comes from there.
    OnInfoButtonClick();
}

void ButtonController::OnLikeGamesClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (!CheckInternet()) return;
    // Logged after the connectivity gate, so a press made offline gives the toast but no event.
    LogEvent("Intro - Rate Clicked");
    OpenStorePage(AppId());
}

void ButtonController::OnIntroRateNowClicked() {
    LogEvent("Rate Us Clicked - Intro");
    OnRateNowClicked();
}

void ButtonController::OnRateNowClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (!CheckInternet()) return;
    LogEvent("Rate Popup Clicked - Rate Now");
    // Without a page to rate on, the popup's close pays nothing.
    if (OpenStorePage(AppId()) && GameManager::_obj) GameManager::_obj->isRateClicked = true;
}

void ButtonController::OnRateLaterClicked() {
    if (isMultiTouch()) return;
    HideRatePopup();
    LogEvent("Rate Popup Clicked - Rate Later");
}

void ButtonController::OnRateNeverClicked() {
    if (isMultiTouch()) return;
    HideRatePopup();
    prefs::PlayerPrefs::SetInt("RATE_OCCURANCE", 10);
    LogEvent("Rate Popup Clicked - Rate Never");
}

void ButtonController::OnIntroUpdateBackClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    HideIntroUpdate();
}

void ButtonController::OnGamePromotionClose() {
    if (Intro()) Intro()->HideGamePromotion();
}

void ButtonController::OnGamePromotionClicked() {
    // Hidden before the checks below, so the promotion closes on a press even when there is no
    // manager or no valid entry to open.
    if (Intro()) Intro()->HideGamePromotion();
    GamePromotionManager* promotion = GamePromotionManager::_instance;
    if (promotion == nullptr) return;
    const int index = promotion->currentGameNumber;
    // The index is kept by the promotion manager and may not fit the list: with three games only 0
    // to 2 pass, and an empty list refuses every index.
    if (index < 0 || index >= static_cast<int>(promotion->promotionGameList.size())) return;
    const std::string appId = promotion->promotionGameList[index].APP_ID;
    LogEvent("On Game Promotion Clicked => " + appId);
    // Calls StorePage directly instead of OpenStorePage, so no toast follows when the page cannot
    // be opened.
    StorePage::Open(appId);
}

void ButtonController::OnDailyRewardsBackClicked() {
    if (isMultiTouch()) return;
    if (DailyRewardManager::_instance) DailyRewardManager::_instance->HideRewardScreen();
}

bool ButtonController::ShowAutoReferScreen() {
    // Asks InternetChecker directly because CheckInternet would show a toast, and this screen
    // opens without a press. The screen pointer is tested as well, so true is returned only after
    // ShowInviteEarnScreen was called.
    if (!InternetChecker::isConnectInternet() || Intro() == nullptr || Intro()->_inviteEarnScreen == nullptr)
        return false;
    LogEvent("Referral Screen Shown - Auto");
    Intro()->ShowInviteEarnScreen();
    return true;
}

// ---- rules pager --------------------------------------------------------------------

void ButtonController::OnNextPrevButtonClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (InfoController::_instance) InfoController::_instance->OnScreenHandler(PressedName());
}

void ButtonController::OnInfoOKClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    // The same page serves the tutorial and the menu: the tutorial goes on to the board, anything
    // else returns to the intro, including the case of no info controller.
    const bool tutorial = InfoController::_instance != nullptr && InfoController::_instance->isTutorial;
    Load(tutorial ? "LudoBoard" : "IntroScreen");
}

void ButtonController::OnSkipClicked() { OnInfoOKClicked(); }

void ButtonController::OnWikiLinkClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    const std::string address = app::Settings::Current().GetString("rulesArticleAddress");
    if (address.empty())
        ShowToast(kPageUnavailableText);
    else
        app::Application::OpenURL(address);
}

// ---- game selection -----------------------------------------------------------------

void ButtonController::OnComputerModeClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (Selection()) Selection()->onComputerModeSelected();
}

void ButtonController::OnLocalModeClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (Selection()) Selection()->onLocalModeSelected();
}

void ButtonController::OnOnlineModeClicked() {
    // The touch test must stand first: CheckInternet shows a toast when it fails, and an ignored
    // press should show nothing. Offline, the click sound is skipped too.
    if (isMultiTouch() || !CheckInternet()) return;
    PlayClickSound();
    if (Selection()) Selection()->OnOnlineModeSelected();
}

void ButtonController::OnChallengeModeClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    PlayClickSound();
    if (Selection()) Selection()->OnChallengeModeSelected();
}

void ButtonController::OnNumPlayerButtonClicked() {
    if (isMultiTouch()) return;
    const std::string& screen = GameObj::screenName;
    // The length of the fixed part of a button's name depends on the page. On LocalMode six
    // characters are dropped, so an eight-character name leaves its last two.
    const std::size_t prefix = screen == "ComputerMode"    ? 4
                               : screen == "LocalMode"     ? 6
                               : screen == "OnlineMode"    ? 7
                               : screen == "ChallengeMode" ? 10
                                                           : 0;
    // A prefix of 0 would make PressedSuffix return the whole name, so an unknown screen is given
    // empty text explicitly.
    const std::string text = prefix != 0 ? PressedSuffix(prefix) : std::string();
    PlayClickSound();
    if (Selection()) Selection()->ModeSelected(text);
}

void ButtonController::OnColorClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (Selection()) Selection()->CompColorSelected(PressedSuffix(5));
}

void ButtonController::OnColorOkButtonClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (Selection()) Selection()->HideSelectedColorScheme();
}

void ButtonController::OnPlayerColorSelected() {
    if (isMultiTouch()) return;
    PlayClickSound();
    // Unlike OnColorClicked, which passes its suffix on as text, this needs a whole number; a name
    // without one after six characters selects nothing.
    const auto number = PressedNumber(6);
    if (Selection() && number) Selection()->PlayerColorSelected(*number);
}

void ButtonController::OnLetsPlayClicked() {
    if (isMultiTouch()) return;
    // Both flags are static and may still be set from an earlier online game. BoardBack reads
    // isOnline to choose between the remove popup and the pause screen.
    GameObj::isOnline = false;
    GameObj::isGuest = false;
    PlayClickSound();
    if (Selection()) Selection()->PlayGame();
}

void ButtonController::ShowLobbyOption() {
    if (isMultiTouch()) return;
    if (Selection()) Selection()->onShowLobbyScreen();
}

void ButtonController::OnLobbySelected() {
    if (isMultiTouch() || !Selection()) return;
    const ThirdPartyController* settings = ThirdPartyController::_instance;
    // Both flags are needed to stop the press. A newer version alone lets the player go on to the
    // table.
    if (settings != nullptr && settings->isNewVersionAvailable && settings->blockOldVersionGame) {
        Selection()->ShowUpdateScreen();
        return;
    }
    // "lobby3" gives 3; a name with no number after its first five characters ends the press
    // silently.
    const std::optional<int> table = PressedNumber(5);
    if (!table) return;
    GameObj::lobbyNumber = *table;
    GameManager* gm = GameManager::_obj;
    // A missing manager is treated like a refused table and shows the same screen. The test must
    // precede the amount lookup, which uses both the manager and the number.
    if (gm == nullptr || !gm->IsValidLobby(*table)) {
        Selection()->ShowInsufficientCoins();
        return;
    }
    // Tables count from 1 and the amounts from 0, so table 3 reads entry 2.
    gm->selectedLobbyAmount = gm->lobbyEntryAmount[*table - 1];
    OnGuestPlayerLogin();
}

void ButtonController::OnGuestPlayerLogin() {
    // There is no touch guard here; OnLobbySelected and OnJoinFriendsRoom apply it before calling.
    GameObj::isOnline = true;
    GameObj::isGuest = true;
    PlayClickSound();
    if (!Selection()) return;
    if (Selection()->CheckForJoinedRoomCode())
        Selection()->PlayGame();
    else if (GameManager::_obj)
        ShowToast(GameManager::_obj->noRoomText);
}

void ButtonController::OnCreateAndJoinRoomClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    PlayClickSound();
    if (Selection()) Selection()->OnCreateAndJoinRoomSelected(PressedName());
}

void ButtonController::OnJoinOwnRoom() {
    if (isMultiTouch() || PrivateRoomGate()) return;
    LogEvent("Room Join - Own");
    // Builds the name from the stored code and the current player count: code 12345678 with 4
    // players becomes "12345678_4".
    OnRoomJoinedClicked(prefs::PlayerPrefs::GetString("LastCreatedRoomCode") + "_" + std::to_string(GameObj::numOfPlayers));
}

void ButtonController::OnRoomJoinedClicked(const std::string& name) {
    // The room is looked up before any flag changes, so a name that is not found leaves the online
    // and guest state as it was.
    if (!NetworkManager::checkForRoomExists(name)) {
        if (GameManager::_obj) ShowToast(GameManager::_obj->noRoomText);
        return;
    }
    GameObj::isOnline = true;
    GameObj::isGuest = true;
    PlayClickSound();
    if (Selection()) Selection()->PlayGame();
}

void ButtonController::OnJoinFriendsRoom() {
    if (isMultiTouch() || PrivateRoomGate()) return;
    LogEvent("Room Join - Friends Room");
    OnGuestPlayerLogin();
}

void ButtonController::OnJoinLastSavedRoomClicked() {
    if (isMultiTouch() || PrivateRoomGate()) return;
    LogEvent("Room Join - Last Saved");
    if (Selection()) Selection()->JoinLastSavedRoom();
}

void ButtonController::OnGameSelectUpdateBackClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    HideSelectionUpdate();
}

void ButtonController::OnReconnectButtonClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    // CheckInternet has already shown its toast when this branch loads the selection scene.
    if (!CheckInternet()) {
        Load("GameSelection");
        return;
    }
    if (MultiplayerController::_instance) MultiplayerController::_instance->OnConnectionWithPhoton();
}

void ButtonController::OnPauseClicked() {
    if (isMultiTouch()) return;
    PlayClickSound();
    if (Board()) Board()->ShowPauseScreen();
}

void ButtonController::OnProfileCheck() {
    if (isMultiTouch()) return;
    const std::optional<int> player = PressedNumber(2);
    // Logging comes after this test, so an event is recorded only when a card was requested. "BG3"
    // asks for player 3.
    if (!player || !Online()) return;
    Online()->ShowPlayerStats(*player);
    LogEvent("Player Stats Clicked");
}

void ButtonController::OnProfileCheckBack() {
    if (isMultiTouch()) return;
    HideStats();
}

void ButtonController::OnWinningDetailsClicked() {
    if (isMultiTouch()) return;
    LogEvent("Winning Details Clicked");
    if (Online()) Online()->ShowPrizeDetails();
}

// ---- the steps of a handler ---------------------------------------------------------

bool ButtonController::isMultiTouch() { return input::Input::touchCount() > 1; }

void ButtonController::PlayClickSound() {
    if (AudioController::_instance) AudioController::_instance->PlayClickSound();
}

bool ButtonController::CheckInternet() {
    if (InternetChecker::isConnectInternet()) return true;
    if (GameManager::_obj) ShowToast(GameManager::_obj->checkInternetText);
    return false;
}

bool ButtonController::OpenStorePage(const std::string& appId) {
    if (StorePage::Open(appId)) return true;
    ShowToast(kPageUnavailableText);
    return false;
}

void ButtonController::LogEvent(const std::string& name) {
    if (ThirdPartyController::_instance) ThirdPartyController::_instance->LogEvents(name);
}

std::string ButtonController::PressedName() {
    // Reads the selection at the moment of the call, so a handler must ask before anything it does
    // can move the selection.
    engine::GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
    return selected ? selected->name() : std::string();
}

std::string ButtonController::PressedSuffix(std::size_t prefixLength) {
    std::string name = PressedName();
    // A name exactly as long as the prefix also gives an empty string: with a prefix of 2, "BG3"
    // leaves "3" and "BG" leaves nothing. The size test also keeps substr from throwing on a
    // shorter name.
    return name.size() > prefixLength ? name.substr(prefixLength) : std::string();
}

std::optional<int> ButtonController::PressedNumber(std::size_t prefixLength) {
    return TextNumber::Parse(PressedSuffix(prefixLength));
}
