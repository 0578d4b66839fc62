// The pictures of every screen, for docs/screenshots: scripts/screenshots
// runs these walks under a virtual display. Each walk plays the game as a
// player would, by taps and the back key, and takes a picture where a screen
// has settled.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/UserChecker.h"
#include "app/Toast.h"
#include "art/Sprites.h"
#include "fixtures/BoardFixture.h"
#include "fixtures/FingerDrag.h"
#include "fixtures/MatchServices.h"
#include "fixtures/ScratchFolder.h"
#include "frontend/GameSelectionController.h"
#include "frontend/IntroController.h"
#include "engine/SceneManager.h"
#include "host/HeadlessHost.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "media/PngCodec.h"
#include "net/Reachability.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "match/state/GameObj.h"
#include "services/ThirdPartyController.h"
#include "scenes/SceneRegistry.h"
#include "sdk/AdNetwork.h"
#include "sdk/NativeFeatures.h"
#include "services/DummyAssetsController.h"
#include "services/ThirdPartyController.h"
#include "ui/InputField.h"
#include "online/StartedTableFixture.h"
#include "screenshots/Camera.h"
#include "screenshots/MenuWalk.h"

namespace {

using screenshots::Camera;
using screenshots::MenuWalk;

// A leaderboard as the server would send it, its pictures in, and three
// other games of the maker with their icons.
void FillIntroPanels() {
    GameManager& manager = *GameManager::_obj;
    const char* names[] = {"Arjun Mehta", "Sofia", "Kenji", "Priya", "Lukas Brandt", "Amara", "Diego", "Mei Lin", "Omar", "Zoe"};
    net::Json rows = net::Json::array();
    manager.LeaderBoardImageSprites.clear();
    for (int i = 0; i < 10; ++i) {
        rows.push_back({{"uid", i == 3 ? GameObj::UDID : std::string("player-").append(std::to_string(i))}, {"name", names[i]},
                        {"win", 240 - 17 * i}, {"lose", 30 + 4 * i}});
        manager.LeaderBoardImageSprites.push_back(art::Sprites::Get(std::string("Avatar_").append(std::to_string(i % 12 + 1))));
    }
    manager.leaderBoardData = {{"result", true},
                               {"data", {{"leaderboard", rows}, {"position", {{{"rank", 4}, {"win", 189}, {"lose", 42}}}}}}};
    manager.isLbDataFetched = manager.isLbTextureFetched = true;
    ThirdPartyController& record = *ThirdPartyController::_instance;
    for (const char* game : {"Carrom Star", "Snakes & Ladders", "Chess Master"})
        record.moreGameList.push_back({game, "", game, art::Sprites::Get("Board")});
    record.moreGameIconCount = 4;
}

// Every menu page at one screen size; pictures at sizes other than 1080x1920
// carry the size in their names.
void WalkTheMenus(int width, int height) {
    MenuWalk walk(width, height);
    const std::string size = width == 1080 && height == 1920 ? "" : "-" + std::to_string(width) + "x" + std::to_string(height);
    auto shoot = [&](const std::string& name) { walk.camera->Shoot(name + size); };
    walk.ToTheIntro("");
    shoot("loading");
    walk.WaitFor("IntroScreen");
    shoot("intro-register-panel");
    walk.PlayAsGuest();
    walk.host.RunFor(app::Toast::kLifeSeconds);  // the guest's toast has gone
    shoot("intro");
    walk.Back();
    shoot("intro-exit-popup");
    walk.Back();
    // The rate popup that a named player's tenth visit opens.
    IntroController::_instance->ShowAppRatingPopup();
    walk.host.RunFor(1);
    shoot("intro-rate-popup");
    walk.Back();
    walk.Tap("Canvas/SettingButton");
    shoot("intro-settings");
    walk.Back();
    walk.Tap("Canvas/CoinsCorner/MoreCoinsButton");
    shoot("intro-coins-panel");
    walk.Back();
    FillIntroPanels();
    walk.Tap("Canvas/LeaderboardButton");
    shoot("intro-leaderboard");
    walk.Back();
    walk.Tap("Canvas/MoreGamesButton");
    shoot("intro-more-games");
    walk.Back();

    walk.Tap("Canvas/Menu/PlayButton");
    walk.WaitFor("GameSelection");
    shoot("selection");
    const std::vector<std::pair<std::vector<std::string>, std::string>> pages = {
        {{"Canvas/ModeButtons/ComputerMode", "Canvas/ComputerScreen/ComP3"}, "selection-computer"},
        {{"Canvas/ModeButtons/LocalMode", "Canvas/LocalScreen/LocalP4", "Canvas/LocalScreen/LocalTxtPanel4/txtPlayer2"},
         "selection-pass-and-play"},
        {{"Canvas/ModeButtons/LocalMode", "Canvas/LocalScreen/LocalP2"}, "selection-pass-and-play-two"},
        {{"Canvas/ModeButtons/OnlineMode"}, "selection-online"},
        {{"Canvas/ModeButtons/ChallengeMode"}, "selection-private-room"},
    };
    for (const auto& [taps, name] : pages) {
        for (const std::string& path : taps) walk.Tap(path);
        shoot(name);
        walk.Back();
    }
    walk.Tap("Canvas/ModeButtons/ComputerMode");
    walk.Tap("Canvas/ColorScheme/ColorGREEN");
    walk.Tap("Canvas/ColorScheme/OkButton");
    shoot("selection-computer-colour-chosen");
    walk.Back();
    // A name typed into the second field, the caret after it.
    walk.Tap("Canvas/ModeButtons/LocalMode");
    walk.Tap("Canvas/LocalScreen/LocalP3");
    walk.Tap("Canvas/LocalScreen/LocalTxtPanel3/txtPlayer2");
    walk.host.TypeText("Zo\xC3\xAB");
    shoot("selection-pass-and-play-typing");
    walk.Back();

    walk.Back();
    walk.WaitFor("IntroScreen");
    walk.Tap("Canvas/Menu/RulesButton");
    walk.WaitFor("InfoScreen");
    for (int page = 1; page <= 10; ++page) {
        if (page > 1) walk.Tap("Canvas/NextButton");
        shoot("rules-" + std::to_string(page));
    }
}

// At 9:16, 10:16 and 3:4.
TEST(Screenshots, Menus) { WalkTheMenus(1080, 1920); }
TEST(Screenshots, MenusAt10By16) { WalkTheMenus(1200, 1920); }
TEST(Screenshots, MenusAt3By4) { WalkTheMenus(1440, 1920); }

// A fresh player's guest login with its lists, in Hindi after the language
// list, then the intro and the detailed profile with their pages.
TEST(Screenshots, AccountScreens) {
    MenuWalk walk(1080, 1920);
    prefs::PlayerPrefs::SetString("m_pname", "");
    walk.host.LoadScene(scenes::kFirstScene);
    walk.host.RunFor(1);
    UserChecker::_instance->showRegisterScreen = true;
    walk.WaitFor("IntroScreen");
    const std::string login = "Canvas/LoginContainer/";
    walk.Tap(login + "RegisterScreen/GuestButton");
    walk.camera->Shoot("account-guest-login");
    walk.Tap(login + "GuestLoginScreen/Frame/pages/language_country/CountryButton");
    walk.camera->Shoot("account-country-list");
    walk.Tap(login + "FlagScreen/scrollRect/list/country_0");
    walk.Tap(login + "GuestLoginScreen/Frame/pages/language_country/LanguageButton");
    walk.camera->Shoot("account-language-list");
    walk.Tap(login + "LanguageScreen/scrollRect/list/languageDetail_1");
    walk.camera->Shoot("account-guest-login-hindi");
    // Over the texts under the choosers: a swipe that starts on a button
    // also presses it.
    walk.Swipe(true, 1240);
    walk.camera->Shoot("account-guest-photo-page");
    const std::string guestPage = login + "GuestLoginScreen/Frame/pages/photo_options/";
    const std::string guestOverlay = login + "GuestLoginScreen/Frame/PhotoOption/header/";
    walk.Tap(guestPage + "sources/photoOptionAvatar");
    walk.Tap(guestOverlay + "AvatarPanel/scrollRect/AvatarParent/avatar2");
    walk.camera->Shoot("account-guest-avatar-grid");
    walk.Tap(guestOverlay + "AvatarPanel/SaveButton");
    walk.camera->Shoot("account-guest-photo-page-avatar");
    walk.Swipe(false, 1240);
    walk.Tap(login + "GuestLoginScreen/Frame/ContinueButton");
    walk.camera->Shoot("account-intro-hindi");
    walk.Tap("Canvas/ProfileStrip");
    walk.camera->Shoot("account-profile-hindi");
    walk.Swipe(true, 1400);
    walk.camera->Shoot("account-profile-photo-page");
    const std::string page = "Canvas/DetailProfile/Frame/pages/photo_options/";
    walk.Tap(page + "sources/photoOptionAvatar");
    walk.Tap(page + "PhotoEdit/header/AvatarPanel/scrollRect/AvatarParent/avatar6");
    walk.camera->Shoot("account-profile-avatar-grid");
    walk.Back();
    // A gallery picture: the board, as a file the picker hands over.
    const std::string picked = (walk.host.dataDir() / "board.png").string();
    ASSERT_TRUE(media::PngCodec::WriteFile(*art::Sprites::Get("Board")->texture(), picked));
    sdk::NativeFeatures::Current().PickFile(picked);
    walk.Tap(page + "sources/photoOptionGallery");
    walk.camera->Shoot("account-profile-picture-preview");
    walk.Back();
    walk.Tap(page + "removepic");
    walk.camera->Shoot("account-profile-remove-alert");
    walk.Tap("AlertPopup/Alert/Card/NegativeButton");
}

// The stand-in ad networks' test ads, both filling: the exit popup's video,
// then the popup with its banner; last the test build's rewarded-ad popup.
TEST(Screenshots, TestAds) {
    MenuWalk walk(1080, 1920);
    sdk::AdNetwork::Primary().fill = true;
    sdk::AdNetwork::Second().fill = true;
    walk.ToTheIntro();
    walk.WaitFor("IntroScreen");
    walk.Back();
    walk.camera->Shoot("ad-video-panel");
    walk.Tap("AdOverlay/AdPanel/CloseButton");
    walk.camera->Shoot("ad-banner-exit-popup");
    walk.Back();
    BuildSettings::instance->ifTestAdOn = true;
    DummyAssetsController::instance->ShowDummyAdsPopup([](bool) {});
    walk.host.RunFor(1);
    walk.camera->Shoot("ad-test-popup");
}

// A match on the board, with the pictures taken on the way.
class BoardWalk {
public:
    // `loading`: the name of a picture of the loading overlay, or none.
    BoardWalk(const std::string& mode, int seats, std::uint64_t seed, const std::function<void()>& choose = {},
              const std::string& loading = "")
        : board(mode, seats, seed, choose) {
        camera = std::make_unique<Camera>(board.host.device());
        if (!loading.empty()) camera->Shoot(loading);
        EXPECT_TRUE(board.WaitForTheBoard());
    }
    ~BoardWalk() { camera.reset(); }

    void Tap(const std::string& path) {
        ASSERT_TRUE(board.host.Tap(path)) << path;
        board.RunFor(1);
    }
    // Plays by taps to the results screen and waits for it to settle.
    void PlayToTheResults() {
        ASSERT_TRUE(board.PlayByTaps([] { return GameManager::_obj->isGameFinished; }, 3600));
        board.RunFor(4);
    }

    fixtures::BoardFixture board;
    std::unique_ptr<Camera> camera;
};

// Tokens that have been captured so far, and whether two share a square
// outside the bases now.
class CaptureAndStackWatch {
public:
    bool Seen(fixtures::BoardFixture& board) {
        bool stacked = false;
        for (int corner = 1; corner <= 4; ++corner)
            for (engine::GameObject* token : board.gc().tokenSet(corner)) {
                const auto* p = token->GetComponent<PlayerController>();
                bool& wasOut = out_[token->name()];
                if (wasOut && !p->activated) captured_ = true;
                wasOut = p->activated && !p->atFinalHome;
            }
        for (engine::GameObject* tile : board.gc().tiles) {
            const auto* t = tile->GetComponent<TileController>();
            stacked |= !t->isHome && !t->isFinalBox && t->listOfPlayer.size() >= 2;
        }
        return captured_ && stacked && board.WaitingDie() != nullptr;
    }

private:
    std::map<std::string, bool> out_;
    bool captured_ = false;
};

TEST(Screenshots, PassAndPlayMatch) {
    BoardWalk walk("LocalMode", 4, 11);
    walk.camera->Shoot("board-pass-and-play-start");
    CaptureAndStackWatch watch;
    ASSERT_TRUE(walk.board.PlayByTaps([&] { return watch.Seen(walk.board); }, 1800));
    walk.board.RunFor(0.5);
    walk.camera->Shoot("board-mid-match");

    walk.Tap("Canvas/PauseButton");
    walk.camera->Shoot("board-pause");
    walk.Tap("Canvas/PauseScreen/Frame/Resume");

    walk.Tap("Canvas/RemovePlayerButton");
    walk.camera->Shoot("board-remove-player");
    walk.Tap("Canvas/RemovePlayerScreen/RemovePlayer2");
    walk.camera->Shoot("board-remove-player-popup");
    walk.Tap("Canvas/RemovePlayerPopup/NoButton");
    walk.Tap("Canvas/RemovePlayerScreen/Frame/BackButton");

    walk.PlayToTheResults();
    walk.camera->Shoot("results-pass-and-play");
}

TEST(Screenshots, PassAndPlayRemoval) {
    BoardWalk walk("LocalMode", 3, 4);
    walk.Tap("Canvas/RemovePlayerButton");
    walk.Tap("Canvas/RemovePlayerScreen/RemovePlayer2");
    walk.Tap("Canvas/RemovePlayerPopup/YesButton");
    walk.PlayToTheResults();
    walk.camera->Shoot("results-pass-and-play-removal");
}

TEST(Screenshots, ComputerMatchOfTwo) {
    BoardWalk walk("ComputerMode", 2, 7, [] { GameObj::SelectedColor = "YELLOW"; }, "board-loading");
    walk.camera->Shoot("board-computer-two-seats");
}

TEST(Screenshots, ComputerMatch) {
    BoardWalk walk("ComputerMode", 4, 3);
    walk.camera->Shoot("board-start");
    walk.Tap("Canvas/PauseButton");
    walk.camera->Shoot("board-pause-computer");
    walk.Tap("Canvas/PauseScreen/Frame/Resume");
    walk.PlayToTheResults();
    walk.camera->Shoot("results-computer");
}

// The lobby of four-seat online tables, and the popup of a table above the balance.
TEST(Screenshots, OnlineLobby) {
    MenuWalk walk(1080, 1920);
    walk.ToTheIntro();
    walk.WaitFor("IntroScreen");
    walk.Tap("Canvas/Menu/PlayButton");
    walk.WaitFor("GameSelection");
    walk.Tap("Canvas/ModeButtons/OnlineMode");
    walk.Tap("Canvas/OnlineModeScreen/OnlineP4");
    prefs::PlayerPrefs::SetString("UserCoins", "3000");
    walk.Tap("Canvas/OnlineModeScreen/PlayOnlineButton");
    walk.camera->Shoot("selection-online-lobby");
    walk.Tap("Canvas/SelectLobbyScreen/ScrollView/Viewport/Content/lobby5");
    walk.camera->Shoot("selection-online-lobby-low-coins");
}

// The coins panels with every row and the invite, and the reward popups over
// them: the intro's, then the lobby's from its coins button and from the
// not-enough-coins popup.
TEST(Screenshots, CoinsPanels) {
    MenuWalk walk(1080, 1920);
    walk.ToTheIntro();
    walk.WaitFor("IntroScreen");
    ThirdPartyController& settings = *ThirdPartyController::_instance;
    settings.isCoinsOnVideo = 1;
    settings.isFbInviteOn = 1;
    settings.appRequestReward = 500;
    settings.appRequestCountLimit = 5;
    walk.Tap("Canvas/CoinsCorner/MoreCoinsButton");
    walk.camera->Shoot("intro-coins-panel-invite");
    IntroController::_instance->ShowRewardSuccessfulPopup(100, 200);
    walk.host.RunFor(1);
    walk.camera->Shoot("intro-reward-popup");
    walk.Back();
    // Three apps offered for installing: the install row, their grid, and
    // the progress panel of one chosen.
    settings.isInstallAppPromotionOn = 1;
    settings.installAppCoinReward = "5,000";
    settings.serverAppsList = {{"Kart Rush", "", "org.example.kart", art::Sprites::Get("Smiley_3"), false},
                               {"Chess Master", "", "org.example.chess", art::Sprites::Get("Trophy_1"), false},
                               {"Golf Pro", "", "org.example.golf", art::Sprites::Get("Avatar_4"), false}};
    settings.RefreshInstalledAppList();
    IntroController::_instance->UpdateMoreCoinsScreen();
    walk.host.RunFor(1);  // the row has its place in the list
    walk.camera->Shoot("intro-coins-panel-all-rows");
    walk.Tap("Canvas/MoreCoinsScreen/Card/Space/Frame/BuyOptions/option8/Button");
    walk.camera->Shoot("intro-install-offers");
    walk.Tap("Canvas/AppInstallScreen/AppListScreen/AppList/ScrollView/Viewport/Content/AppStripe_org.example.chess/installBtn");
    walk.camera->Shoot("intro-install-progress");
    walk.Back();
    walk.Back();

    walk.Tap("Canvas/Menu/PlayButton");
    walk.WaitFor("GameSelection");
    walk.Tap("Canvas/ModeButtons/OnlineMode");
    prefs::PlayerPrefs::SetString("UserCoins", "3000");
    walk.Tap("Canvas/OnlineModeScreen/PlayOnlineButton");
    walk.Tap("Canvas/SelectLobbyScreen/availableCoins/ring/MoreCoinsButton");
    walk.camera->Shoot("selection-coins-panel");
    GameSelectionController::_instance->ShowRewardSuccessfulPopup(100, 200);
    walk.host.RunFor(1);
    walk.camera->Shoot("selection-reward-popup");
    walk.Back();
    walk.Back();
    walk.Tap("Canvas/SelectLobbyScreen/ScrollView/Viewport/Content/lobby5");
    walk.Tap("Canvas/SelectLobbyScreen/LowCoinScreens/Frame/MoreCoinsButton");
    walk.camera->Shoot("selection-low-coins-panel");
}

// A private room's create screen with its drawn code, and the join screen
// with a typed code and the last saved room.
TEST(Screenshots, PrivateRoomScreens) {
    MenuWalk walk(1080, 1920);
    walk.ToTheIntro();
    walk.WaitFor("IntroScreen");
    walk.Tap("Canvas/Menu/PlayButton");
    walk.WaitFor("GameSelection");
    walk.Tap("Canvas/ModeButtons/ChallengeMode");
    walk.Tap("Canvas/ChallengeModeScreen/CreateRoom");
    walk.camera->Shoot("selection-private-room-create");
    walk.Back();
    walk.Tap("Canvas/ChallengeModeScreen/JoinRoom");
    walk.Tap("Canvas/JoinRoomScreen/InputField");
    walk.host.TypeText("52731964");
    walk.camera->Shoot("selection-private-room-join");
}

// The search screen of a four-seat random table still looking for players,
// and the prize card of its table.
// A player with coins at a random table of 500.
void OnlinePlayer() {
    GameObj::isOnline = true;
    GameManager::_obj->selectedLobbyAmount = 500;
    prefs::PlayerPrefs::SetString("UserCoins", "12500");
    prefs::PlayerPrefs::SetString("m_pname", "Maribel");
}

// The search screen closed and the table seated, as at the table start.
MultiplayerController& SeatOnlineTable(fixtures::BoardFixture& board) {
    MultiplayerController* online = MultiplayerController::_instance;
    online->connectingPlayerScreen->SetActive(false);
    board.gc().setOnlinePlayers();
    online->ConstructPrizeScreen();
    return *online;
}

TEST(Screenshots, OnlineSearchAndPrizes) {
    fixtures::BoardFixture board("OnlineMode", 4, 7, OnlinePlayer);
    auto camera = std::make_unique<Camera>(board.host.device());
    board.RunFor(2.5);
    camera->Shoot("online-search");
    SeatOnlineTable(board).ShowPrizeDetails();
    board.RunFor(1);
    camera->Shoot("online-prizes");
    camera.reset();
}

// A started table's connection check, and the endings of a failed connection.
TEST(Screenshots, OnlineConnectionScreens) {
    fixtures::BoardFixture board("OnlineMode", 2, 7, OnlinePlayer);
    auto camera = std::make_unique<Camera>(board.host.device());
    board.RunFor(2.5);
    MultiplayerController* online = &SeatOnlineTable(board);
    board.RunFor(1);
    online->ShowConnectionCheck();
    board.RunFor(0.4);
    camera->Shoot("online-connection-check");
    online->ShowCoinReturnedScreen();
    board.RunFor(0.2);
    camera->Shoot("online-coins-returned");
    online->coinReturnedScreen->SetActive(false);
    online->Show2PlayerOpponentLeft();
    board.RunFor(0.2);
    camera->Shoot("online-opponent-left");
    online->Player2Timeout->SetActive(false);
    online->connectionTimeoutScreen->SetActive(true);
    online->connectionTimeoutScreen->transform().localScale = {1, 1, 1};
    board.RunFor(0.2);
    camera->Shoot("online-connection-timeout");
    camera.reset();
}

}  // namespace

// A started three-seat table: a phrase at a seat, the player panel of an
// opponent with the private chat under way, and a chat request card.
TEST(Screenshots, OnlineTableChat) {
    fixtures::StartedTable t(3);
    std::unique_ptr<Camera> camera;
    auto shoot = [&](const std::string& name) { t.h.On(0, [&] { camera->Shoot(name); }); };
    t.h.On(0, [&] { camera = std::make_unique<Camera>(t.h.host(0).device()); });
    t.h.On(0, [] { GameController::_instance->HideGameLoadingScreen(); });
    t.Tap(1, "Canvas/SendMessageButton");
    t.Tap(1, "Canvas/MessagePanel/MessageBox/ScrollView/Viewport/Content/msg_3", 1);
    t.Tap(0, "Canvas/SendMessageButton", 1);
    shoot("online-quick-chat");

    t.Tap(0, "Canvas/MessagePanel");
    t.OpenPanel(0, 1);
    t.Tap(0, std::string(fixtures::StartedTable::kBox) + "CustomBtnObjects/customMessageBtn");
    t.Tap(1, "Canvas/MessageRequest/Frame" + t.P(1, 0) + "/Accept");
    t.OpenPanel(1, 0);
    t.h.On(1, [] { MultiplayerController::_instance->_messageInputField->SetText("Good game so far!"); });
    t.Tap(1, std::string(fixtures::StartedTable::kBox) + "CustomMsgObjects/SendButton");
    t.OpenPanel(0, 1);
    t.h.On(0, [] { MultiplayerController::_instance->_messageInputField->SetText("Thanks, you too"); });
    t.Tap(0, std::string(fixtures::StartedTable::kBox) + "CustomMsgObjects/SendButton");
    t.Tap(0, "Canvas/SmileysPanel/Space/SmileyBox/ScrollView/Viewport/Content/Smiley2", 0.9);
    shoot("online-smiley-flight");
    t.OpenPanel(0, 1);
    shoot("online-player-panel");

    t.Tap(2, "Canvas/SmileysButtons/SendSmileysBtn" + t.P(2, 0));
    t.Tap(2, std::string(fixtures::StartedTable::kBox) + "CustomBtnObjects/customMessageBtn", 1);
    shoot("online-chat-request");
    t.h.On(0, [&] { camera.reset(); });
}
