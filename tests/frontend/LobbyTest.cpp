// The lobby of online tables by taps: the rows' fees and prizes for each
// player count, the balance against a fee, the not-enough-coins popup and
// its back key, and the version gate.
#include <string>
#include <vector>

#include "app/Toast.h"
#include "frontend/GameSelectionController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

const std::string kLobby = "Canvas/SelectLobbyScreen";
// Ends before the row number, so kRows + "2" gives the path of the second row.
const std::string kRows = kLobby + "/ScrollView/Viewport/Content/lobby";

class Lobby : public fixtures::MenuFixture {
protected:
    // Boot must run before Open: the loading scene creates the services, and Boot also marks the
    // start-up user check as done before the menu scene loads.
    Lobby() {
        Boot();
        Open("GameSelection");
    }
    // The online page at `players` seats, then its lobby.
    void OpenLobby(int players) {
        Tap("Canvas/ModeButtons/OnlineMode");
        Tap("Canvas/OnlineModeScreen/OnlineP" + std::to_string(players));
        Tap("Canvas/OnlineModeScreen/PlayOnlineButton");
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr ? o->GetComponent<ui::Text>()->text : "<none>";
    }
    // Runs one more frame before reading the name, so a scene change asked for by the last tap can
    // take effect.
    std::string NextScene() {
        host.Step();
        return ActiveScene();
    }
    static GameSelectionController& Controller() { return *GameSelectionController::_instance; }
};

// Two and three players both win twice the fee and four win three times: row 3 costs 2,500 and
// pays 5,000, 5,000 and 7,500.
TEST_F(Lobby, EachRowShowsItsFeeAndTheFirstPrizeForThePlayerCount) {
    struct Case {
        int players;
        std::vector<std::string> prizes;
    };
    const Case cases[] = {{2, {"1,000", "2,000", "5,000", "10,000", "20,000"}},
                          {3, {"1,000", "2,000", "5,000", "10,000", "20,000"}},
                          {4, {"1,500", "3,000", "7,500", "15,000", "30,000"}}};
    const std::vector<std::string> fees = {"500", "1,000", "2,500", "5,000", "10,000"};
    PlayerPrefs::SetString("UserCoins", "12500");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        // Each player count starts from a freshly loaded scene, so no page left open by the
        // previous round is carried over.
        Open("GameSelection");
        OpenLobby(c.players);
        EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen");
        EXPECT_EQ(Text(kLobby + "/Frame/playerNumberTitle"), std::to_string(c.players) + " PLAYERS");
        EXPECT_EQ(Text(kLobby + "/availableCoins/coins"), "12,500");
        // Rows count from 1 and the vectors from 0: row 5 is checked against fees[4], "10,000".
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(Text(kRows + std::to_string(n) + "/entryAmount/entryValue"), fees[n - 1]);
            EXPECT_EQ(Text(kRows + std::to_string(n) + "/winAmount/winValue"), c.prizes[n - 1]);
        }
        Back();
        EXPECT_EQ(GameObj::screenName, "OnlineMode");
        EXPECT_FALSE(Shown(kLobby));
    }
    // Calls the formatter directly for values no row shows: a zero fee gives "0", 1,234,567 times
    // 3 gives "3,703,701", and five players give an empty text instead of a prize.
    for (const auto& [fee, players, prize] : {std::tuple{0.0, 4, "0"}, std::tuple{1234567.0, 4, "3,703,701"},
                                              std::tuple{1234567.0, 2, "2,469,134"}, std::tuple{500.0, 5, ""}})
        EXPECT_EQ(GameSelectionController::PrizeText(fee, players), prize);
}

// The limit is inclusive: 1000 pays a fee of 1,000 and 999 does not. A balance that is not a
// number, "lots", is refused like one that is too small.
TEST_F(Lobby, AFeeWithinTheBalanceStartsTheTableAndOneAboveOpensThePopup) {
    struct Case {
        const char* balance;
        bool starts;
    };
    // Table 2 costs 1,000.
    for (const Case& c : {Case{"5000", true}, Case{"1000", true}, Case{"999", false}, Case{"lots", false}}) {
        SCOPED_TRACE(c.balance);
        Open("GameSelection");
        // Stored after the scene has loaded, so the case passes only if the balance is read later
        // than that.
        PlayerPrefs::SetString("UserCoins", c.balance);
        // A started table leaves 1000 and true flags behind. Clearing them lets the refused cases
        // prove that nothing was written.
        GameManager::_obj->selectedLobbyAmount = 0;
        GameObj::isOnline = GameObj::isGuest = false;
        OpenLobby(4);
        Tap(kRows + "2");
        // The row's number is recorded even when the fee is then refused.
        EXPECT_EQ(GameObj::lobbyNumber, 2);
        if (c.starts) {
            EXPECT_EQ(GameManager::_obj->selectedLobbyAmount, 1000);
            EXPECT_TRUE(GameObj::isOnline && GameObj::isGuest && GameObj::isWorldWide);
            EXPECT_EQ(NextScene(), "LudoBoard");
            continue;
        }
        EXPECT_EQ(GameManager::_obj->selectedLobbyAmount, 0);
        EXPECT_FALSE(GameObj::isOnline);
        EXPECT_EQ(NextScene(), "GameSelection");
        // The screen name changes before the popup's tween has finished; the popup itself is
        // looked for only after Settle.
        EXPECT_EQ(GameObj::screenName, "NoEnoughCoinScreen");
        Settle(0.5);
        EXPECT_TRUE(Shown(kLobby + "/LowCoinScreens"));
        Back();
        Settle(0.5);
        EXPECT_FALSE(Shown(kLobby + "/LowCoinScreens"));
        EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen");
        // The flag has to be down again once the popup has closed.
        EXPECT_FALSE(Controller().isTweening);
    }
}

TEST_F(Lobby, ThePopupOpensAtOnceAfterTheLobbyAndARefreshLeavesAHiddenPopupAlone) {
    // Less than the cheapest fee, 500, so a tap on row 1 is refused.
    PlayerPrefs::SetString("UserCoins", "100");
    OpenLobby(2);
    // Opening the lobby must not leave the tweening flag set; the tap that follows is expected to
    // open the popup without any wait.
    EXPECT_FALSE(Controller().isTweening);
    Tap(kRows + "1");
    EXPECT_EQ(GameObj::screenName, "NoEnoughCoinScreen");
    Settle(0.5);
    // Closed by its OK button.
    Tap(kLobby + "/LowCoinScreens/Frame/OkButton");
    Settle(0.5);
    EXPECT_FALSE(Shown(kLobby + "/LowCoinScreens"));
    // A balance refresh while it is hidden.
    Controller().isTweening = false;
    // Hiding a popup that is already hidden must start no tween and keep the lobby's screen name.
    Controller().HideLowCoinPopup();
    EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen");
    EXPECT_FALSE(Controller().isTweening);
    // Reopening the lobby over a popup left open closes it.
    Tap(kRows + "1");
    Settle(0.5);
    Controller().onShowLobbyScreen();
    Settle(0.5);
    EXPECT_FALSE(Shown(kLobby + "/LowCoinScreens"));
    EXPECT_EQ(GameObj::screenName, "SelectLobbyScreen");
}

// Both flags are needed to stop the table: a newer version alone, or the block alone, still lets
// it start.
TEST_F(Lobby, ANewerBlockedVersionOpensTheUpdatePopupInsteadOfTheTable) {
    PlayerPrefs::SetString("UserCoins", "100000");
    struct Case {
        bool newer, blocked, starts;
    };
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        // The trace prints the two flags as digits: "10" is newer but not blocked.
        SCOPED_TRACE(std::to_string(c.newer) + std::to_string(c.blocked));
        Open("GameSelection");
        ThirdPartyController::_instance->isNewVersionAvailable = c.newer;
        ThirdPartyController::_instance->blockOldVersionGame = c.blocked;
        OpenLobby(2);
        Tap(kRows + "1");
        EXPECT_EQ(NextScene(), c.starts ? "LudoBoard" : "GameSelection");
        if (!c.starts) {
            Settle(0.5);
            EXPECT_TRUE(Shown("Canvas/GameSelectUpdateScreen"));
            // The update popup takes the lobby's place instead of lying over it.
            EXPECT_FALSE(Shown(kLobby));
        }
    }
}

}  // namespace
