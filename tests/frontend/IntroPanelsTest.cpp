// The intro's leaderboard and more-games panels through their buttons, and
// the page links of the menus, each with a good and a bad address.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Toast.h"
#include "engine/GameObject.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "net/LenientJson.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/EventLog.h"
#include "sdk/ShareSheet.h"
#include "services/ThirdPartyController.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Keeps the intro open and settled for each test. Replies and game lists are put straight into the
// singletons by the helpers, and the outcome is read from the toasts, the opened addresses, the
// event log and the screen name.
class IntroPanels : public fixtures::MenuFixture {
protected:
    // The settings text goes to the base class before Boot runs. Store links are storePageAddress
    // with the game's id appended, which is what the more-games test compares.
    IntroPanels()
        : MenuFixture(R"({"gameServerBaseAddress": "http://127.0.0.1:9/", "storePageAddress": "https://store.test/app?id="})") {}
    void SetUp() override {
        Boot();
        prefs::PlayerPrefs::SetInt("APP_RATED", 1);  // no start popup comes
        Open("IntroScreen");
        Settle();
        // Emptied once the scene has settled, so that tests can compare the whole list and not
        // just its last entry.
        app::Application::Context().openedUrls.clear();
    }
    static IntroController& Intro() { return *IntroController::_instance; }
    static ThirdPartyController& Record() { return *ThirdPartyController::_instance; }
    static std::string LastToast() {
        const auto& toasts = app::Toast::Current().shown();
        return toasts.empty() ? std::string() : toasts.back().text;
    }
    static std::size_t Toasts() { return app::Toast::Current().shown().size(); }
    static const std::vector<std::string>& Opened() { return app::Application::Context().openedUrls; }
    // Reads the log again at each call and counts the session lines that end with the name. The "
    // : " in front of it keeps a name from matching the tail of a longer one: "Game Clicked => x"
    // does not count a line for "More Game Clicked => x".
    int Events(const std::string& name) {
        const auto lines = sdk::EventLog::Read(host.dataDir().string());
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("session\t") && line.ends_with(" : " + name);
        }));
    }
    // A stored reply of `rows` rows, its pictures all handled when `pictures`.
    static void StoreLeaderboard(int rows, bool pictures) {
        // Sets by hand what the leaderboard button looks at: the reply, the two fetched flags and
        // one picture slot per row. The slots stay null even when `pictures` is true, because the
        // panel goes by the flag and also opens for rows without a picture.
        GameManager& manager = *GameManager::_obj;
        net::Json list = net::Json::array();
        for (int i = 0; i < rows; ++i) list.push_back({{"uid", std::string("p").append(std::to_string(i))}, {"name", "Ravi"}, {"win", 9}, {"lose", 1}});
        manager.leaderBoardData = {{"result", true}, {"data", {{"leaderboard", list}, {"position", {{{"rank", 3}}}}}}};
        manager.isLbDataFetched = true;
        manager.isLbTextureFetched = pictures;
        manager.LeaderBoardImageSprites.assign(static_cast<std::size_t>(rows), nullptr);
    }
    // Keeps the list and the icon count in step. The test that uses it starts with a count of 1
    // for the game's own entry, so two added games give a count of 3 but only two rows.
    static void AddGame(const std::string& name, const std::string& id) {
        auto icon = std::make_shared<media::Sprite>(id, std::make_shared<media::Texture>(4, 4));
        Record().moreGameList.push_back({name, "", id, icon});
        ++Record().moreGameIconCount;
    }
    static engine::GameObject& MoreGames() { return *Intro().moreGameScreen; }
    static int RowCount() { return MoreGames().Find("ScrollView/Viewport/MoreGameList")->childCount(); }
};

TEST_F(IntroPanels, TheLeaderboardOpensOnlyWithItsReplyAndEveryPicture) {
    const struct {
        const char* what;
        bool stored;
        int rows;
        bool pictures;
    } refused[] = {{"no reply", false, 0, false}, {"pictures loading", true, 3, false}, {"no rows", true, 0, true}};
    // The cases run on the same state, and each lacks one condition: nothing is stored at first,
    // then three rows wait for their pictures, then the pictures are done but there are no rows.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        if (c.stored) StoreLeaderboard(c.rows, c.pictures);
        const std::size_t toasts = Toasts();
        Tap("Canvas/LeaderboardButton");
        Settle();
        EXPECT_EQ(Toasts(), toasts + 1);
        EXPECT_EQ(LastToast(), GameManager::_obj->leaderboardNotLoadedText);
        EXPECT_FALSE(Intro()._leaderboardScreen->activeSelf());
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
    }

    StoreLeaderboard(3, true);
    Tap("Canvas/LeaderboardButton");
    EXPECT_EQ(GameObj::screenName, "LeaderboardScreen") << "named when the opening starts";
    Settle();
    EXPECT_TRUE(Intro()._leaderboardScreen->activeSelf());
    EXPECT_EQ(Intro()._leaderboardScreen->Find("LbObject")->transform().localScale.x, 1);
    auto* board = Intro()._leaderboardScreen->Find("LbObject");
    // The stripes exist beforehand and are switched on per row, so with three rows the third shows
    // and the fourth does not.
    EXPECT_TRUE(board->Find("lbContainer/lbStripe3")->activeSelf());
    EXPECT_FALSE(board->Find("lbContainer/lbStripe4")->activeSelf());
    EXPECT_EQ(board->Find("lbContainer/lbStripe1/name/pName")->GetComponent<ui::Text>()->text, "Ravi");
    EXPECT_EQ(board->Find("you/rank/value")->GetComponent<ui::Text>()->text, "3");
    // Three refused presses and the one that opened the panel: the event is logged whether or not
    // the reply is there.
    EXPECT_EQ(Events("Leaderboard Clicked"), 4);

    Back();
    Settle();
    EXPECT_FALSE(Intro()._leaderboardScreen->activeSelf());
    EXPECT_EQ(GameObj::screenName, "IntroScreen");

    // The menu's buttons lie under the popups: over the exit popup a press opens nothing.
    Back();
    Settle();
    ASSERT_EQ(GameObj::screenName, "ExitPopup");
    Tap("Canvas/LeaderboardButton");
    Settle();
    EXPECT_FALSE(Intro()._leaderboardScreen->activeSelf());
    EXPECT_EQ(GameObj::screenName, "ExitPopup");
    // The exit popup has to go first, or the offline press below would be stopped by the popup and
    // not by the network check.
    Back();
    Settle();

    // Offline the button only says so.
    SetInternet(false);
    Tap("Canvas/LeaderboardButton");
    EXPECT_EQ(LastToast(), "Check Your Internet Connection");
    EXPECT_FALSE(Intro()._leaderboardScreen->activeSelf());
}

// The menu's share button and the leaderboard's each share the game with their
// own remote text, and the screen they are on stays.
TEST_F(IntroPanels, TheMenuAndTheLeaderboardShareTheGameWithTheirTexts) {
    Record().introShareText = "Play Ludo with me";
    Record().lbShareText = "I am on the leaderboard";
    // Needed for the second case, as the leaderboard does not open without a complete reply.
    StoreLeaderboard(3, true);
    const struct {
        const char* button;
        const char* text;
        const char* event;
        const char* screen;
    } cases[] = {{"Canvas/ShareButton", "Play Ludo with me", "Share Clicked - Intro", "IntroScreen"},
                 {"Canvas/LeaderboardScreen/LbObject/ShareButton", "I am on the leaderboard",
                  "Share Clicked - Leaderboard", "LeaderboardScreen"}};
    const auto& shares = sdk::ShareSheet::Current().opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The second share button lies on the leaderboard, so that panel is opened first. It stays
        // open after the share, which the screen name at the end of the pass confirms.
        if (std::string(c.screen) == "LeaderboardScreen") Tap("Canvas/LeaderboardButton");
        Settle(2);  // past the throttle of the share before
        const std::size_t before = shares.size();
        Tap(c.button);
        Settle();
        ASSERT_EQ(shares.size(), before + 1);
        EXPECT_EQ(shares.back().text, c.text);
        EXPECT_EQ(Events(c.event), 1);
        EXPECT_EQ(GameObj::screenName, c.screen);
    }
}

TEST_F(IntroPanels, TheMoreGamesListWaitsForTwoEntriesAndShowsEachGameOnceAtEveryOpening) {
    Record().moreGameIconCount = 1;  // this game's own entry only
    Tap("Canvas/MoreGamesButton");
    Settle();
    EXPECT_EQ(LastToast(), GameManager::_obj->moreGameWaitText);
    EXPECT_FALSE(MoreGames().activeSelf());

    AddGame("Carrom Star", "com.maker.carrom");
    AddGame("Snakes Up", "com.maker.snakes");
    // The second opening is the one that matters: rows added to the old ones would give 4 instead
    // of 2.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap("Canvas/MoreGamesButton");
        EXPECT_EQ(GameObj::screenName, "MoreGamesScreen");
        Settle();
        EXPECT_EQ(RowCount(), 2);
        // Fatal, because the next line reads index 1.
        ASSERT_EQ(Intro().MoreGameStripeArray.size(), 2u);
        // Looked up in each pass, so that no pointer to a row is carried over from one opening to
        // the next.
        engine::GameObject* second = Intro().MoreGameStripeArray[1];
        EXPECT_EQ(second->Find("btn/title")->GetComponent<ui::Text>()->text, "Snakes Up");
        EXPECT_EQ(second->Find("btn/gameIcon")->GetComponent<ui::Image>()->sprite, Record().moreGameList[1].APP_ICON);
        Back();
        Settle();
        EXPECT_FALSE(MoreGames().activeSelf());
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
    }

    // A row opens its game's store page.
    Tap("Canvas/MoreGamesButton");
    Settle();
    // The rows are made while the game runs, so the path to tap is asked from the row itself.
    Tap(Intro().MoreGameStripeArray[0]->Find("btn")->path());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://store.test/app?id=com.maker.carrom"}));
    EXPECT_EQ(Events("More Game Clicked => com.maker.carrom"), 1);
    Intro().HideMoreGamesList();
    Settle();
    // This second way to a store page builds the same kind of address but logs an event name of
    // its own.
    ButtonController::_instance->OnGameClicked("com.maker.snakes");
    EXPECT_EQ(Opened().back(), "https://store.test/app?id=com.maker.snakes");
    EXPECT_EQ(Events("On Game Clicked => com.maker.snakes"), 1);
}

// Links named by the configuration open only as https: addresses.
TEST_F(IntroPanels, EachPageLinkOpensAnHttpsAddressAndRefusesAnyOther) {
    // Ties a configured address to the handler that opens it. Both are pointers to members, so one
    // loop can put any address into any link and press it.
    struct Link {
        const char* what;
        std::string ThirdPartyController::*link;
        void (ButtonController::*press)();
        const char* event;
    };
    const Link links[] = {
        {"privacy policy", &ThirdPartyController::privacyPolicyLink, &ButtonController::OnPrivacyPolicyClicked,
         "Privacy Policy Clicked"},
        {"social page", &ThirdPartyController::fbPageLink, &ButtonController::OnFbPageLikeClicked, "FB Page Clicked"},
        {"video guide", &ThirdPartyController::videoGuideLink, &ButtonController::OnVideoGuideClicked,
         "Video Guide Clicked"},
    };
    const struct {
        const char* address;
        bool opens;
    } addresses[] = {{"https://pages.example.org/ludo", true},  {"HTTPS://pages.example.org/ludo", true},
                     {"http://pages.example.org/ludo", false},  {"javascript:alert(1)", false},
                     {"file:///etc/passwd", false},             {"https://", false},
                     {"https://pages.example.org/a b", false},  {"", false}};
    for (const Link& l : links) {
        for (const auto& a : addresses) {
            SCOPED_TRACE(std::string(l.what) + ": " + a.address);
            // Emptied for each address, so the comparison below covers just the one press.
            app::Application::Context().openedUrls.clear();
            Record().*l.link = a.address;
            (ButtonController::_instance->*l.press)();
            EXPECT_EQ(Opened(), a.opens ? std::vector<std::string>{a.address} : std::vector<std::string>{});
            if (!a.opens) {
                EXPECT_EQ(LastToast(), ButtonController::kPageUnavailableText);
            }
        }
        // Each link is pressed once per address, and refused presses are logged too, so the count
        // equals the number of addresses.
        EXPECT_EQ(Events(l.event), static_cast<int>(std::size(addresses)));
    }
    // Of the three only the video guide asks for the connection.
    SetInternet(false);
    app::Application::Context().openedUrls.clear();
    // All three links now hold a good address, so only the connection can stop one. The video
    // guide comes last in the table, which makes its toast the last one shown.
    for (const Link& l : links) {
        Record().*l.link = "https://pages.example.org/ludo";
        (ButtonController::_instance->*l.press)();
    }
    EXPECT_EQ(Opened().size(), 2u);
    EXPECT_EQ(LastToast(), "Check Your Internet Connection");
}

// The settings popup carries the social page's and the privacy policy's buttons.
TEST_F(IntroPanels, TheSettingsPopupOpensThePageAndThePolicy) {
    // The page button needs its switch at 1, and the switch and both addresses are set before the
    // popup opens.
    Record().isFbPageLikeOn = 1;
    Record().fbPageLink = "https://social.example.org/ludo";
    Record().privacyPolicyLink = "https://ludo.example.org/privacy";
    Tap("Canvas/SettingButton");
    Settle();
    Tap("Canvas/SettingScreen/Frame/LinkButtons/LikeButton");
    Tap("Canvas/SettingScreen/Frame/LinkButtons/PrivacyPolicyButton");
    // The addresses are listed in the order of the taps, and the list holds nothing else because
    // SetUp emptied it.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://social.example.org/ludo", "https://ludo.example.org/privacy"}));
}

}  // namespace
