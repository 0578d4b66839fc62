/*
 * Drives the popups that may come when the intro screen opens and checks which one shows, what
 * follows its close and which screen name is left at the end. Tests set stored counters and
 * service flags, open the scene, let it settle, then tap or go back and read the visible popups,
 * GameObj::screenName and PlayerPrefs. That state lives in singletons and stored preferences, so
 * it has to be set after Boot and before the scene opens. The name is empty while a popup is
 * pending; when the chain ends it becomes IntroScreen and the reward countdown runs.
 */
#include <chrono>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Settings.h"
#include "app/Toast.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/GamePromotionManager.h"
#include "services/ThirdPartyController.h"

using prefs::PlayerPrefs;

namespace {

const char* const kUpdate = "Canvas/IntroUpdatePopup";
const char* const kRate = "Canvas/RateUsPopUp";
const char* const kDaily = "Canvas/DailyRewards";
const char* const kInvite = "Canvas/InviteEarnScreen";
// The due view of the daily reward takes its close and collect buttons
// after the gift box has opened, about two seconds after it starts opening.
constexpr double kDueViewReady = 2.5;

// What the intro starts from: the stored counters (before this visit adds its
// 1) and the flags of the services.
struct StartState {
    // Designated initializers must follow the order of these members, so moving one breaks the
    // tables below. Members a case leaves out keep the defaults here, which describe a fresh
    // install.
    std::string playerName{};
    int appRated = 0;
    // With 9 stored, the visit makes it 10 and the rate popup is due; with 8 it makes 9 and
    // nothing comes.
    int rateCounter = 0;
    bool newVersion = false;
    int updateOn = 0;
    int introVisits = 0;  // intro visits earlier in this run
    bool rewardDue = false;
    int referOn = 0;
    // With 1 stored, the visit makes it 2 and the invite screen is due; with 2 it makes 3 and it
    // is not.
    int referCounter = 0;
    bool internet = true;
};

class StartPopups : public fixtures::MenuFixture {
protected:
    // Writes every field, defaults included, so a second call in one test inherits no flag from
    // the first. Boot keeps what is already in PlayerPrefs, which lets tests store coins
    // beforehand. It returns without settling, so a test can still look at the first frame.
    void OpenIntro(const StartState& s) {
        SetInternet(s.internet);
        Boot();
        PlayerPrefs::SetString("m_pname", s.playerName);
        PlayerPrefs::SetInt("APP_RATED", s.appRated);
        PlayerPrefs::SetInt("RATE_POPUP_COUNTER", s.rateCounter);
        PlayerPrefs::SetInt("REFER_POPUP_COUNTER", s.referCounter);
        ThirdPartyController& settings = *ThirdPartyController::_instance;
        settings.isNewVersionAvailable = s.newVersion;
        settings.isUpdatePopupOn = s.updateOn;
        settings.isReferPopupOn = s.referOn;
        GameManager::_obj->introScreenCounter = s.introVisits;
        DailyRewardManager::_instance->isShowDailyReward = s.rewardDue;
        // Left running, it would make CountdownRuns() true before this visit's chain has ended.
        DailyRewardManager::_instance->CancelInvoke();  // a countdown of an earlier visit
        Open("IntroScreen");
    }
    static PromotionGamesData Game(const char* appId) {
        PromotionGamesData game;
        game.APP_ID = appId;
        return game;
    }
    // The promotion popup offered on every intro visit, with these games.
    static GamePromotionManager& PromoteOnEveryVisit(std::vector<PromotionGamesData> games, int total) {
        GamePromotionManager& promotion = *GamePromotionManager::_instance;
        promotion.isGamePromotionOn = 1;
        // A period of 1 makes every visit due.
        promotion.isGamePromotionPopupCounter = 1;
        promotion.remainderCounter = 0;
        promotion.promotionGameList = std::move(games);
        // Given apart from the list, so that a test can announce more games than it hands over.
        promotion.totalPromotionGameList = total;
        return promotion;
    }
    // The countdown starts when the chain ends on the intro, so the tests read it as a second sign
    // of that end, next to the screen name.
    static bool CountdownRuns() { return DailyRewardManager::_instance->IsInvoking("UpdateTimeRemaining"); }
};

// One start state and what it must lead to. A null popup means that none of the four may be open,
// and screen is the value expected in GameObj::screenName.
struct DecisionCase {
    const char* what;
    StartState state;
    const char* popup;  // the one popup open after the chain's first step, or null
    const char* screen;
};

TEST_F(StartPopups, TheCountersAndFlagsChooseThePopupAndEveryRoadEndsWithAScreenName) {
    // Rows with two things due fix the order of the chain: both the rate popup and the reward come
    // before the invite screen. Offline, the reward and the invite screen are passed over and the
    // chain still ends with a name.
    const std::vector<DecisionCase> cases = {
        {"fresh install", {}, nullptr, "IntroScreen"},
        {"named, 10th load", {.playerName = "Asha", .rateCounter = 9}, kRate, "RateUsPopUp"},
        {"named, 9th load", {.playerName = "Asha", .rateCounter = 8}, nullptr, "IntroScreen"},
        {"unnamed, 10th load", {.rateCounter = 9}, nullptr, "IntroScreen"},
        {"already rated", {.playerName = "Asha", .appRated = 1, .rateCounter = 9}, nullptr, "IntroScreen"},
        {"new version, popup on", {.newVersion = true, .updateOn = 1}, kUpdate, "IntroUpdateScreen"},
        {"new version, 8th visit", {.newVersion = true, .updateOn = 1, .introVisits = 7}, kUpdate, "IntroUpdateScreen"},
        // A flagged version whose popup does not come goes on with the chain.
        {"new version, popup off", {.newVersion = true}, nullptr, "IntroScreen"},
        {"new version, 2nd visit", {.newVersion = true, .updateOn = 1, .introVisits = 1}, nullptr, "IntroScreen"},
        {"new version off, rate due", {.playerName = "Asha", .rateCounter = 9, .newVersion = true}, kRate, "RateUsPopUp"},
        {"new version off, reward due", {.newVersion = true, .rewardDue = true}, kDaily, "DailyRewards"},
        {"reward due", {.rewardDue = true}, kDaily, "DailyRewards"},
        {"refer due", {.referOn = 1, .referCounter = 1}, kInvite, "InviteEarnScreen"},
        {"refer not due", {.referOn = 1, .referCounter = 2}, nullptr, "IntroScreen"},
        {"refer off", {.referCounter = 1}, nullptr, "IntroScreen"},
        // Offline the refer popup does not open; the chain still ends.
        {"refer due, offline", {.referOn = 1, .referCounter = 1, .internet = false}, nullptr, "IntroScreen"},
        {"rate before refer", {.playerName = "Asha", .rateCounter = 9, .referOn = 1, .referCounter = 1}, kRate,
         "RateUsPopUp"},
        {"reward before refer", {.rewardDue = true, .referOn = 1, .referCounter = 1}, kDaily, "DailyRewards"},
        // Offline the reward popup does not open either: the chain ends.
        {"reward and refer due, offline", {.rewardDue = true, .referOn = 1, .referCounter = 1, .internet = false},
         nullptr, "IntroScreen"},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // GameObj's values are static and outlive a row, so a name left by the row before could
        // otherwise let this one pass.
        ResetGameObj();
        OpenIntro(c.state);
        // The long wait is for the rows that open the reward; the others are simply given the same
        // time.
        Settle(kDueViewReady);
        // All four popups are checked in each row, so a second one open beside the expected one
        // fails too. The names are compared as strings, because comparing the pointers would
        // compare addresses.
        for (const char* popup : {kUpdate, kRate, kDaily, kInvite})
            EXPECT_EQ(Shown(popup), c.popup != nullptr && std::string(c.popup) == popup) << popup;
        EXPECT_EQ(GameObj::screenName, c.screen);
        // The countdown must stay off while a popup is open, and run once the chain has ended.
        EXPECT_EQ(CountdownRuns(), std::string(c.screen) == "IntroScreen");
    }
}

// The automatic invite-and-earn screen comes when the reward popup or the
// rate popup before it closes, and its close ends the chain.
TEST_F(StartPopups, TheAutomaticReferScreenFollowsTheRewardOrTheRatePopup) {
    const std::vector<DecisionCase> before = {
        {"after the reward", {.rewardDue = true, .referOn = 1, .referCounter = 1}, kDaily, "DailyRewards"},
        {"after the rate popup", {.playerName = "Asha", .rateCounter = 9, .referOn = 1, .referCounter = 1}, kRate,
         "RateUsPopUp"},
    };
    for (const DecisionCase& c : before) {
        SCOPED_TRACE(c.what);
        ResetGameObj();
        OpenIntro(c.state);
        Settle(kDueViewReady);
        // Asserted and not just expected, as the Back below would mean nothing with another popup
        // on top.
        ASSERT_TRUE(Shown(c.popup));
        ASSERT_EQ(GameObj::screenName, c.screen);
        // Closing the first popup does not end the chain while the invite screen is due, so the
        // name becomes InviteEarnScreen. Only the second Back brings IntroScreen and the
        // countdown.
        Back();
        Settle();
        EXPECT_FALSE(Shown(c.popup));
        EXPECT_TRUE(Shown(kInvite));
        EXPECT_EQ(GameObj::screenName, "InviteEarnScreen");
        Back();
        Settle();
        EXPECT_FALSE(Shown(kInvite));
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
        EXPECT_TRUE(CountdownRuns());
    }
}

TEST_F(StartPopups, AnIdleIntroIsReadyOnItsFirstFrame) {
    OpenIntro({});
    // Read with no Settle in between: with nothing due, the name must be there at once. Each of
    // the three counters has gone from 0 to 1 for this visit.
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_EQ(PlayerPrefs::GetInt("GamePromotionPopupCounter"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_POPUP_COUNTER"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("REFER_POPUP_COUNTER"), 1);
}

TEST_F(StartPopups, ChoosingTheRatePopupResetsItsCounter) {
    OpenIntro({.playerName = "Asha", .rateCounter = 9});
    // The popup is chosen but not open yet, and the empty name marks that gap.
    EXPECT_EQ(GameObj::screenName, "");
    // The counter is cleared on choosing and not on showing, so it starts over even if the visit
    // ends before the popup opens.
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_POPUP_COUNTER"), 0);
    host.RunFor(0.4);
    EXPECT_FALSE(Shown(kRate));  // it opens 0.5 s after the first frame
    Settle();
    EXPECT_TRUE(Shown(kRate));
}

TEST_F(StartPopups, ClosingTheUpdatePopupOpensTheDueRewardThenTheChainEnds) {
    OpenIntro({.newVersion = true, .updateOn = 1, .rewardDue = true});
    Settle();
    ASSERT_TRUE(Shown(kUpdate));
    EXPECT_FALSE(Shown(kDaily));
    Back();
    // Read straight after Back, in the gap between the two popups, where no screen has a name.
    EXPECT_EQ(GameObj::screenName, "");
    // The reward needs its full opening time here, or the next Back would come before its close
    // button is ready.
    Settle(kDueViewReady);
    EXPECT_FALSE(Shown(kUpdate));
    EXPECT_TRUE(Shown(kDaily));
    EXPECT_EQ(GameObj::screenName, "DailyRewards");
    Back();
    Settle();
    EXPECT_FALSE(Shown(kDaily));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_TRUE(CountdownRuns());
}

TEST_F(StartPopups, TheRewardPopupIsNotReachedAfterItsIntroHasGone) {
    OpenIntro({.rewardDue = true});
    Settle();
    ASSERT_TRUE(Shown(kDaily));
    // The popup goes away with the intro's scene, while the manager lives on and must see its
    // screens as null.
    Open("GameSelection");
    DailyRewardManager& daily = *DailyRewardManager::_instance;
    EXPECT_EQ(daily.dailyRewardScreen.get(), nullptr);
    EXPECT_EQ(daily.coinCollectScreen.get(), nullptr);
    // It has to refuse with false, since there is no screen left to open.
    EXPECT_FALSE(daily.ShowDailyRewardScreen());
    daily.HideRewardScreen();  // nothing left to close
    Settle();
    // A late step of the old chain would have written IntroScreen over this name.
    EXPECT_EQ(GameObj::screenName, "GameSelection");
}

TEST_F(StartPopups, TheRatePopupComesOncePerVisitHoweverOftenTheRewardPopupCloses) {
    OpenIntro({.playerName = "Asha", .rateCounter = 9, .rewardDue = true});
    Settle(kDueViewReady);
    ASSERT_TRUE(Shown(kDaily));
    Back();  // the reward closes: the rate popup follows
    Settle();
    ASSERT_TRUE(Shown(kRate));
    Tap("Canvas/RateUsPopUp/Frame/LaterButton");
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");

    // The reward popup opened and closed again in the same visit.
    ASSERT_TRUE(DailyRewardManager::_instance->ShowDailyRewardScreen());
    Settle(kDueViewReady);
    // This second close finds the rate popup already used in the visit, so the chain goes straight
    // to its end.
    Back();
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

TEST_F(StartPopups, RateNowPaysOnceWhenThePopupClosesAndTheOfferNeverReturns) {
    fixtures::ScratchFolder folder;
    // The store's address is the settings' page address with the app id put behind it, as the
    // opened URL below shows.
    fixtures::ScratchFolder::Write(folder.File("s.json"), R"({"storePageAddress": "https://store.test/app?id="})");
    ASSERT_TRUE(app::Settings::Current().Load(folder.File("s.json")));
    PlayerPrefs::SetString("UserCoins", "500");
    OpenIntro({.playerName = "Asha", .rateCounter = 9});
    ThirdPartyController::_instance->app_id = "ludo.test";
    Settle();
    Tap("Canvas/RateUsPopUp/Frame/RateNowButton");
    EXPECT_TRUE(Shown(kRate));  // the store opens; the popup stays
    EXPECT_EQ(app::Application::Context().openedUrls, std::vector<std::string>{"https://store.test/app?id=ludo.test"});
    // The tap only notes that a reward is owed; no coins are paid until the popup closes.
    EXPECT_TRUE(GameManager::_obj->isRateClicked);
    Back();
    Settle();
    // 500 coins plus the reward of 1000. The same close stores the rating and clears the flag, so
    // a later close has nothing to pay.
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "1500");
    EXPECT_EQ(PlayerPrefs::GetInt("APP_RATED"), 1);
    EXPECT_FALSE(GameManager::_obj->isRateClicked);

    // The next visit makes this 10 again, so only APP_RATED can keep the popup away.
    PlayerPrefs::SetInt("RATE_POPUP_COUNTER", 9);
    Open("IntroScreen");
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "1500");
}

TEST_F(StartPopups, WithoutAStorePageRateButtonsSayThePageIsUnavailableAndNothingIsPaid) {
    PlayerPrefs::SetString("UserCoins", "500");
    OpenIntro({.playerName = "Asha", .rateCounter = 9});
    Settle();
    // A reference to the live list, so toasts shown later are seen through it as well.
    const auto& toasts = app::Toast::Current().shown();
    Tap("Canvas/RateUsPopUp/Frame/RateNowButton");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, ButtonController::kPageUnavailableText);
    // With the flag unset, the close below neither pays nor stores a rating.
    EXPECT_FALSE(GameManager::_obj->isRateClicked);
    Back();
    Settle();
    EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "500");
    EXPECT_EQ(PlayerPrefs::GetInt("APP_RATED"), 0);

    // The menu's button shows the same text as the popup's, so the count is needed to prove that a
    // new toast came.
    const std::size_t before = toasts.size();
    Tap("Canvas/Menu/RateButton");  // RATE US
    ASSERT_EQ(toasts.size(), before + 1);
    EXPECT_EQ(toasts.back().text, ButtonController::kPageUnavailableText);
    EXPECT_TRUE(app::Application::Context().openedUrls.empty());
}

TEST_F(StartPopups, TheLoadingOverlayBlocksTapsOnlyUntilItIsHidden) {
    OpenIntro({.playerName = "Asha"});
    Settle();
    IntroController& intro = *IntroController::_instance;
    intro.ShowLoadingProgressScreen();
    Tap("Canvas/Menu/RulesButton");
    EXPECT_EQ(ActiveScene(), "IntroScreen") << "the overlay takes the tap";
    intro.HideLoadingProgressScreen();
    // Hiding works on a child of this object, so its own active state can't tell whether taps are
    // blocked.
    EXPECT_TRUE(intro.LoadingProgressScreen->activeSelf()) << "the overlay itself stays";
    Tap("Canvas/Menu/RulesButton");
    // The scene changes some frames after the tap, hence the wait with a limit.
    EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "InfoScreen"; }, 1));
}

TEST_F(StartPopups, LaterAndNeverCloseWithoutReward) {
    // The second round starts from the same counter, because OpenIntro writes it anew.
    for (const char* button : {"LaterButton", "NeverButton"}) {
        SCOPED_TRACE(button);
        PlayerPrefs::SetString("UserCoins", "500");
        OpenIntro({.playerName = "Asha", .rateCounter = 9});
        Settle();
        Tap(std::string(kRate) + "/Frame/" + button);
        Settle();
        EXPECT_FALSE(Shown(kRate));
        EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), "500");
        EXPECT_EQ(PlayerPrefs::GetInt("APP_RATED"), 0);
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
    }
    // The stored period is still 10 after both answers, the same tenth load that the table above
    // relies on.
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_OCCURANCE"), 10);
}

TEST_F(StartPopups, PeriodsBelowOneNeverMakeAPopupDue) {
    // Opened without OpenIntro, which does not set these periods.
    Boot();
    PlayerPrefs::SetString("m_pname", "Asha");
    // A period of 0 has to mean never. Taking a counter modulo 0 is undefined in C++, so such a
    // value must be caught before any remainder is taken.
    ThirdPartyController::_instance->introRatePopupOccurance = 0;
    ThirdPartyController::_instance->isReferPopupOn = 1;
    ThirdPartyController::_instance->referPopupCounter = 0;
    GamePromotionManager::_instance->isGamePromotionOn = 1;
    GamePromotionManager::_instance->isGamePromotionPopupCounter = 0;
    Open("IntroScreen");
    Settle();
    for (const char* popup : {kRate, kInvite, "Canvas/GamePromotion"}) EXPECT_FALSE(Shown(popup)) << popup;
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

TEST_F(StartPopups, ThePromotionShowsOnlyGamesOfItsListWhateverTheStoredCounter) {
    Boot();
    // The list says five games but holds two.
    GamePromotionManager& promotion = PromoteOnEveryVisit({Game("app.one"), Game("app.two")}, 5);
    // A negative counter is the hard case: in C++ -3 % 2 is -1, so a plain remainder would point
    // before the list.
    PlayerPrefs::SetInt("GamePromotionCurrentPopup", -3);
    Open("IntroScreen");
    Settle();
    ASSERT_TRUE(Shown("Canvas/GamePromotion"));
    // The number has to suit the two games that are held, not the five that are announced.
    EXPECT_EQ(promotion.currentGameNumber, 1);
    Tap("Canvas/GamePromotion/Panel/BtnContainer/CloseButton");
    Settle();
    EXPECT_FALSE(Shown("Canvas/GamePromotion"));
    // The stored counter moves on by one, from -3 to -2, and is not itself brought into the list's
    // range.
    EXPECT_EQ(PlayerPrefs::GetInt("GamePromotionCurrentPopup"), -2);
    EXPECT_EQ(GameObj::screenName, "IntroScreen");  // the chain is not touched

    // The announced total stays at 5, so this shows that an empty list alone keeps the popup away.
    promotion.promotionGameList.clear();
    Open("IntroScreen");
    Settle();
    EXPECT_FALSE(Shown("Canvas/GamePromotion"));
}

TEST_F(StartPopups, WithASecondFingerDownOnlyTheUnguardedHandlersAct) {
    Boot();
    PromoteOnEveryVisit({Game("app.one")}, 1);
    Open("IntroScreen");
    Settle();
    ASSERT_TRUE(Shown("Canvas/GamePromotion"));
    host.input().TouchBegin(7, {5, 5});  // a finger resting on the screen's corner
    host.Step();
    // The close button acts with two fingers down, while the play button below ignores the tap.
    Tap("Canvas/GamePromotion/Panel/BtnContainer/CloseButton");
    Settle();
    EXPECT_FALSE(Shown("Canvas/GamePromotion"));
    Tap("Canvas/Menu/PlayButton");
    // Two frames give a wrongly accepted tap the time to change the scene.
    host.Step(2);
    EXPECT_EQ(ActiveScene(), "IntroScreen");
    host.input().TouchEnd(7, {5, 5});
    host.Step(2);
    // The same tap works once the finger is up, which shows that the second touch was what held it
    // back.
    Tap("Canvas/Menu/PlayButton");
    EXPECT_TRUE(host.RunUntil([] { return ActiveScene() == "GameSelection"; }, 1));
}

TEST_F(StartPopups, TheUpdatePopupComesOnTheFirstAndEighthVisitOfARun) {
    Boot();
    ThirdPartyController::_instance->isNewVersionAvailable = true;
    ThirdPartyController::_instance->isUpdatePopupOn = 1;
    std::vector<int> shownOn;
    // The popup is left open on purpose: opening the scene again starts the next visit without
    // closing it first.
    for (int visit = 1; visit <= 8; ++visit) {
        Open("IntroScreen");
        Settle();
        if (Shown(kUpdate)) shownOn.push_back(visit);
    }
    // With 8 visits made, the ones between must stay quiet. The table above reaches the same 8th
    // visit by starting from a counter of 7.
    EXPECT_EQ(shownOn, (std::vector<int>{1, 8}));
    EXPECT_EQ(GameManager::_obj->introScreenCounter, 8);
}

// The configuration server outlives the device, whose connection it keeps.
struct ConfigurationServer {
    fixtures::TestHttpServer server;
};
// The server is the first base, so it is built before the device and destroyed after it.
class ConfigurationArrival : public ConfigurationServer, public StartPopups {};

TEST_F(ConfigurationArrival, ANewVersionThatArrivesDuringTheVisitCountsAsAVisitAndMayOfferTheUpdate) {
    server.Serve("/config.json", {200, R"({"result": {"success": true, "cur_ver": "99.0.0", "isUpdatePopupOn": 1}})"});
    fixtures::ScratchFolder folder;
    const std::string settings = folder.File("settings.json");
    fixtures::ScratchFolder::Write(settings, "{\"configDocumentUrl\": \"" + server.Url("/config.json") + "\"}");
    // Loaded before Boot, so the device starts with the address of the test's own server.
    ASSERT_TRUE(app::Settings::Current().Load(settings));
    Boot();
    GameManager::_obj->introScreenCounter = 6;  // this is the 7th visit; the arrival counts as the 8th
    Open("IntroScreen");
    // The 7th visit offers nothing, so the chain has ended before the reply is in.
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    // The reply comes in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits by the real clock, since simulated frames alone don't bring a network reply nearer.
    // The limit of 5 seconds turns a lost reply into a failed assert below.
    while (!ThirdPartyController::_instance->isNewVersionAvailable && std::chrono::steady_clock::now() < deadline)
        host.Step();
    ASSERT_TRUE(ThirdPartyController::_instance->isNewVersionAvailable);
    Settle();
    // From 6, the visit makes 7 and the arrival 8, which is a visit on which the update is
    // offered.
    EXPECT_EQ(GameManager::_obj->introScreenCounter, 8);
    EXPECT_TRUE(Shown(kUpdate));
    EXPECT_EQ(GameObj::screenName, "IntroUpdateScreen");
    // Closing the late popup must bring the chain to its end a second time.
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
}

}  // namespace

namespace {

// A named player who never rated: nine visits to the intro pass quietly,
// the tenth asks for a rating.
TEST_F(StartPopups, TheTenthIntroVisitOfANamedPlayerShowsTheRatePopup) {
    OpenIntro({.playerName = "Asha"});
    for (int visit = 1; visit <= 10; ++visit) {
        SCOPED_TRACE(visit);
        // OpenIntro was already visit 1. Calling it again here would set the stored counter back
        // to 0 and the tenth visit would never come.
        if (visit > 1) Open("IntroScreen");
        Settle();
        // Checked on each visit, so a popup that comes early fails as well as one that is missing
        // on the tenth.
        EXPECT_EQ(Shown(kRate), visit == 10);
    }
}

}  // namespace
