// The daily reward against the test HTTP server on the virtual clock: the
// requests, the status replies, the popup by taps with its collect and its
// coins, refused and failed collects, the countdown to the end of the local
// day, and the intro's daily-reward button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "account/RegisterUserScreen.h"
#include "account/UserChecker.h"
#include "app/Toast.h"
#include "app/WallClock.h"
#include "engine/Time.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/ButtonController.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "net/Digest.h"
#include "net/HttpClient.h"
#include "net/LenientJson.h"
#include "prefs/PlayerPrefs.h"
#include "services/DailyRewardManager.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

constexpr const char* kPath = "/dailyRewards.php";
constexpr const char* kRegister = "/registerUser.php";
constexpr const char* kPopup = "Canvas/DailyRewards";
constexpr const char* kCollect = "Canvas/DailyRewards/Frame/CollectBtn";
constexpr const char* kClose = "Canvas/DailyRewards/Frame/CloseButton";

// The date is the same in each reply; the tests vary the taken flag, the day, the spin value and
// the result. Status(1, 4, 1) says that day 4 was taken but a spin is complete.
std::string Status(int rewardTaken, int day, int spinComplete, bool result = true) {
    return std::string("{\"result\":") + (result ? "true" : "false") + ",\"rewardtaken\":" + std::to_string(rewardTaken) +
           ",\"daynumber\":" + std::to_string(day) + ",\"new_date\":\"2026-12-29\",\"spinComplete_value\":" +
           std::to_string(spinComplete) + "}";
}
std::string Due(int day) { return Status(0, day, 1); }
std::string Taken(int day) { return Status(1, day, 0); }

fixtures::TestHttpServer::Reply Json(std::string body) { return {200, std::move(body)}; }

// A base class rather than a member of the fixture: bases are constructed in order, so the server
// runs and knows its URL before MenuFixture is given the configuration that contains it.
struct RewardServer {
    fixtures::TestHttpServer http;
};

class DailyRewards : protected RewardServer, public fixtures::MenuFixture {
protected:
    // Only the reward and registration addresses lead to the test server; the base address points
    // elsewhere, so other calls do not reach its queues.
    DailyRewards()
        : MenuFixture(R"({"gameServerBaseAddress": "http://127.0.0.1:9/", "dailyRewardsAddress": ")" +
                      http.Url(kPath) + R"(", "registerUserAddress": ")" + http.Url(kRegister) + "\"}") {
        // The balance is kept as a string. Starting from 25000 makes a credit easy to read: a day
        // 2 reward gives 25200.
        PlayerPrefs::SetString("UserCoins", "25000");
    }
    // The wall clock is shared by the whole process, so a time pinned by one test must not reach
    // the next.
    ~DailyRewards() override { app::WallClock::UseSystemClock(); }

    // The key ends up in the request hashes and the id and name in their bodies. For a status at
    // the start this has to run before Boot, which asks only for a registered player.
    static void Register() {
        PlayerPrefs::SetInt("P_REGISTEREDUSER", 1);
        PlayerPrefs::SetString("m_key", "k");
        PlayerPrefs::SetString("m_did", "7");
        PlayerPrefs::SetString("m_pname", "Asha");
    }
    // Valid only after Boot, as it dereferences the manager's instance.
    static DailyRewardManager& Daily() { return *DailyRewardManager::_instance; }

    std::size_t Requests() const { return http.receivedAt(kPath).size(); }
    // A registered player's start, the status reply `reply` waiting.
    void StartWith(const std::string& reply) {
        // Registration and reply both come before Boot, because the status request goes out during
        // the start. A failed wait returns from this helper alone, not from the calling test.
        Register();
        http.Queue(kPath, Json(reply));
        Boot();
        ASSERT_TRUE(DeliverUntil([] { return Daily().isDailyRewardFetched; }));
    }
    // Until the due view's collect button can be pressed.
    bool CollectReady() {
        // The button is looked up afresh at each poll, since the popup may not exist yet. The
        // screen name is checked as well, so a button that is enabled before the popup is the
        // current screen does not count.
        return DeliverUntil([] {
            auto* button = Find(kCollect) != nullptr ? Find(kCollect)->GetComponent<ui::Button>() : nullptr;
            return button != nullptr && button->interactable && GameObj::screenName == "DailyRewards";
        });
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object != nullptr ? object->GetComponent<ui::Text>()->text : "<none>";
    }
    static std::string Balance() { return PlayerPrefs::GetString("UserCoins"); }
    static std::string LastToast() {
        const auto& shown = app::Toast::Current().shown();
        return shown.empty() ? "" : shown.back().text;
    }
    // The object must exist; Find's result is used without a check, unlike in CollectReady.
    static bool Interactable(const char* path) { return Find(path)->GetComponent<ui::Button>()->interactable; }
    static bool OverlayShown() { return Shown("Canvas/LoadingProgressScreen/Holder"); }
    // The open popup's reward and its caption.
    static std::string Reward() { return TextAt(std::string(kPopup) + "/Frame/Content/rewardMsg/rewardedCoins"); }
    // The due title must be hidden too: the two views share one popup, so seeing the waiting parts
    // alone would not show that the view has switched.
    static bool WaitingView() {
        return Shown(std::string(kPopup) + "/Frame/Content/nextReward") &&
               Shown(std::string(kPopup) + "/Frame/dayNumber/dayWaitTitle") &&
               !Shown(std::string(kPopup) + "/Frame/dayNumber/dayTitle");
    }
    static std::string Countdown() {
        const std::string at = std::string(kPopup) + "/Frame/Content/nextReward/";
        return TextAt(at + "nextRewardHRS") + ":" + TextAt(at + "nextRewardMIN") + ":" + TextAt(at + "nextRewardSEC");
    }
};

TEST_F(DailyRewards, TheRequestsCarryTheSignedCodeAndThePlayersIds) {
    StartWith(Due(2));
    Open("IntroScreen");
    ASSERT_TRUE(CollectReady());
    // The collect needs some answer, but the test looks at what was sent and stops waiting as soon
    // as the second request has arrived.
    http.Queue(kPath, Json(Due(2)));
    Tap(kCollect);
    ASSERT_TRUE(DeliverUntil([&] { return Requests() == 2; }));
    const auto requests = http.receivedAt(kPath);
    EXPECT_EQ(requests[0].method, "POST");
    // The hash is the SHA-1 of the code followed by the stored key, here "786" and "k". The status
    // sends code 786 with spinComplete 0, the collect below sends 123 with 1.
    EXPECT_EQ(requests[0].body, "{\"hash\":\"" + net::Digest::Sha1Hex("786k") +
                                    "\",\"dId\":\"7\",\"pName\":\"Asha\",\"hash_str\":\"786\",\"spinComplete\":\"0\"}");
    EXPECT_EQ(requests[1].body, "{\"hash\":\"" + net::Digest::Sha1Hex("123k") +
                                    "\",\"dId\":\"7\",\"pName\":\"Asha\",\"hash_str\":\"123\",\"spinComplete\":\"1\"}");
}

TEST_F(DailyRewards, NoStatusIsAskedOfflineOrUnregistered) {
    // Each condition is tried alone: first registered but offline, then online but unregistered.
    // The second half calls the check directly, because the start has already passed.
    SetInternet(false);
    Register();
    Boot();
    host.RunFor(1);
    SetInternet(true);
    PlayerPrefs::SetInt("P_REGISTEREDUSER", 0);
    Daily().CheckDateCalculation();
    host.RunFor(1);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_FALSE(Daily().isDailyRewardFetched);
}

// The first three values after the name are the input: the reply, whether a reward was already due
// and whether a new version is out. The rest is what must hold afterwards.
struct StatusCase {
    const char* what;
    fixtures::TestHttpServer::Reply reply;
    bool dueBefore;
    bool newVersion;
    bool due, fetched;
    int storedDay;  // stored before: 3
    bool popupOpens;
};

TEST_F(DailyRewards, StatusRepliesDecideTheDueRewardTheStoredDayAndThePopup) {
    // The stored day is clamped to 0 to 5, so 9 becomes 5 and -3 becomes 0. A refusal leaves the
    // status unfetched, while a server error marks it fetched; both keep the stored 3. A reward
    // that was already due survives a refusal and still opens the popup, and a new version holds
    // back the popup but not the due flag.
    const std::vector<StatusCase> cases = {
        {"not taken today", Json(Due(2)), false, false, true, true, 2, true},
        {"taken, but a spin is complete", Json(Status(1, 4, 1)), false, false, true, true, 4, true},
        {"taken, a reward already due stays due", Json(Taken(4)), true, false, true, true, 4, true},
        {"taken, nothing due", Json(Taken(4)), false, false, false, true, 4, false},
        {"a day past the table", Json(Due(9)), false, false, true, true, 5, true},
        {"a day below the table", Json(Due(-3)), false, false, true, true, 0, true},
        {"refused", Json(Status(0, 2, 1, false)), false, false, false, false, 3, false},
        {"refused, a reward already due", Json(Status(0, 2, 1, false)), true, false, true, false, 3, true},
        {"server error", {500, "{}"}, false, false, false, true, 3, false},
        {"due while a new version is out", Json(Due(2)), false, true, true, true, 2, false},
    };
    // Booting before registering keeps the start from asking for a status, so the first request
    // belongs to the first case.
    Boot();
    Register();
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetInt("RewardsDayNumber", 3);
        ThirdPartyController::_instance->isNewVersionAvailable = c.newVersion;
        // An intro opened with a reward due shows the popup by itself. The flag is therefore
        // cleared before Open and set to the case's value after it, so that a popup seen below
        // comes from the reply.
        Daily().isShowDailyReward = false;
        Daily().isDailyRewardFetched = false;
        Open("IntroScreen");
        Daily().isShowDailyReward = c.dueBefore;
        const std::size_t before = Requests();
        const std::size_t toasts = app::Toast::Current().shown().size();
        http.Queue(kPath, c.reply);
        Daily().CheckDateCalculation();
        ASSERT_TRUE(DeliverUntil([&] { return Requests() > before; }));
        // The request count rises when the server has the request, before the client has handled
        // the reply. Some cases expect no change and offer no flag to wait for, so time is run on
        // both sides of settling the client.
        host.RunFor(0.5);
        DeliverUntil([&] { return net::HttpClient::Current().Settle(0.05); }, 20);
        host.RunFor(0.5);
        EXPECT_EQ(Daily().isShowDailyReward, c.due);
        EXPECT_EQ(Daily().isDailyRewardFetched, c.fetched);
        EXPECT_EQ(PlayerPrefs::GetInt("RewardsDayNumber"), c.storedDay);
        EXPECT_EQ(Shown(kPopup), c.popupOpens);
        EXPECT_EQ(app::Toast::Current().shown().size(), toasts) << "a status reply toasts nothing";
    }
}

TEST_F(DailyRewards, TheDueViewOffersTheStoredDaysRewardAndTheWaitingViewTheNext) {
    // The due reward is 100 coins times the day, with the day held between 1 and 5; the next one
    // is for the day after, within the same limits. Day 0 gives 100 and 100, day 2 gives 200 and
    // 300, and days 5 and 9 both give 500 and 500.
    const struct {
        int day, due, next;
    } days[] = {{0, 100, 100}, {1, 100, 200}, {2, 200, 300}, {3, 300, 400}, {4, 400, 500}, {5, 500, 500}, {9, 500, 500}};
    StartWith(Taken(1));
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        PlayerPrefs::SetInt("RewardsDayNumber", d.day);
        // Set before Open, since the starting intro opens the due view without a tap.
        Daily().isShowDailyReward = true;
        Open("IntroScreen");
        host.RunFor(0.5);
        ASSERT_TRUE(Shown(kPopup));
        // The title caps a stored 9 at 5 but shows a stored 0 as 0, although the reward for day 0
        // is that of day 1.
        EXPECT_EQ(TextAt(std::string(kPopup) + "/Frame/dayNumber/dayTitle/num"), std::to_string(std::min(d.day, 5)));
        EXPECT_EQ(Reward(), std::to_string(d.due));
        // With nothing due the intro does not open the popup, so the waiting view is asked for
        // explicitly.
        Daily().isShowDailyReward = false;
        Open("IntroScreen");
        ASSERT_TRUE(Daily().ShowDailyRewardScreen());
        EXPECT_TRUE(WaitingView());
        EXPECT_EQ(Reward(), std::to_string(d.next));
    }
}

TEST_F(DailyRewards, ACollectCreditsTheDaysRewardAndLeavesTheWaitingViewOpenWhileTheCoinsFly) {
    StartWith(Due(2));
    Open("IntroScreen");
    EXPECT_EQ(Reward(), "200");
    EXPECT_FALSE(Interactable(kClose)) << "the due view cannot be closed before the collect button is there";
    Back();
    EXPECT_TRUE(Shown(kPopup));
    ASSERT_TRUE(CollectReady());
    EXPECT_TRUE(Interactable(kClose));

    // The reply is held back for 0.3 seconds; otherwise it could arrive before the loading overlay
    // is checked.
    http.Queue(kPath, {200, Taken(2), "application/json", 0.3});
    Tap(kCollect);
    EXPECT_TRUE(OverlayShown());
    // The due flag falls once the collect has been accepted, so the toast, balance and view can be
    // checked right after it.
    ASSERT_TRUE(DeliverUntil([] { return !DailyRewardManager::_instance->isShowDailyReward; }));
    EXPECT_EQ(LastToast(), "200 Rewarded Coins");
    // The coins are credited with the reply, 25000 + 200, and not when the flying coins land. The
    // same balance at the end of the test shows that the animation adds nothing.
    EXPECT_EQ(Balance(), "25200");
    EXPECT_FALSE(OverlayShown());
    // The stored day stays at 2, the day collected; the waiting view works out day 3's 300 from
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("RewardsDayNumber"), 2);
    EXPECT_TRUE(WaitingView());
    EXPECT_EQ(Reward(), "300");
    EXPECT_FALSE(Interactable(kCollect));
    EXPECT_TRUE(Shown("Canvas/CoinCollectScreen"));
    host.RunFor(3.5);
    EXPECT_FALSE(Shown("Canvas/CoinCollectScreen")) << "the coins have reached the balance";
    EXPECT_TRUE(Shown(kPopup)) << "the waiting view stays open";
    EXPECT_EQ(GameObj::screenName, "DailyRewards");
    Tap(kClose);
    Settle();
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    EXPECT_EQ(Balance(), "25200");
}

struct FailedCollect {
    const char* what;
    fixtures::TestHttpServer::Reply reply;
};

TEST_F(DailyRewards, ARefusedOrFailedCollectCreditsNothingAndLetsThePlayerCollectAgainOrClose) {
    const std::vector<FailedCollect> cases = {
        {"refused", Json(Status(1, 2, 0, false))},
        {"server error", {500, "{\"result\":false}"}},
    };
    StartWith(Due(2));
    for (const FailedCollect& c : cases) {
        SCOPED_TRACE(c.what);
        // The second press of the previous case has credited 200 coins and cleared the due flag,
        // so both are set back for each case.
        PlayerPrefs::SetString("UserCoins", "25000");
        Daily().isShowDailyReward = true;
        Open("IntroScreen");
        ASSERT_TRUE(CollectReady());
        http.Queue(kPath, c.reply);
        const std::size_t before = Requests();
        Tap(kCollect);
        // Both conditions are needed: the count alone rises before the reply is handled, and the
        // button alone may still look enabled from before the press.
        ASSERT_TRUE(DeliverUntil([&] { return Requests() > before && Interactable(kCollect); }));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(LastToast(), "Error, Try again Later");
        EXPECT_EQ(Balance(), "25000");
        EXPECT_EQ(PlayerPrefs::GetInt("RewardsDayNumber"), 2);
        // The reward stays due after a failure, which is what lets the second press below collect
        // it.
        EXPECT_TRUE(Daily().isShowDailyReward);
        EXPECT_TRUE(Interactable(kClose));
        EXPECT_EQ(GameObj::screenName, "DailyRewards");

        // A second press collects.
        http.Queue(kPath, Json(Taken(2)));
        Tap(kCollect);
        ASSERT_TRUE(DeliverUntil([] { return !DailyRewardManager::_instance->isShowDailyReward; }));
        EXPECT_EQ(Balance(), "25200");
        Tap(kClose);
        Settle();
        EXPECT_FALSE(Shown(kPopup));
    }
}

TEST_F(DailyRewards, OneCollectIsInFlightAtATimeAndAReopenedDueViewCollectsOncePerPress) {
    StartWith(Due(3));
    Open("IntroScreen");
    ASSERT_TRUE(CollectReady());
    // Closed and opened again: the button still has one action.
    Tap(kClose);
    Settle();
    ASSERT_TRUE(Daily().ShowDailyRewardScreen());
    ASSERT_TRUE(CollectReady());
    // The half-second delay keeps the first collect out while CollectReward is called again.
    http.Queue(kPath, fixtures::TestHttpServer::Reply{200, Taken(3), "application/json", 0.5});
    const std::size_t before = Requests();
    Tap(kCollect);
    Daily().CollectReward();  // a second collect while the first is out
    ASSERT_TRUE(DeliverUntil([] { return !DailyRewardManager::_instance->isShowDailyReward; }));
    // The extra second gives a stray second request time to show up in the count.
    host.RunFor(1);
    EXPECT_EQ(Requests(), before + 1);
    // Day 3 pays 300 once; a double credit would leave 25600.
    EXPECT_EQ(Balance(), "25300");
}

TEST_F(DailyRewards, TheDailyRewardButtonWaitsForTheServer) {
    Register();
    // The status request stays unanswered, so the fetched flag remains false until the test sets
    // it.
    http.Serve(kPath, fixtures::TestHttpServer::Reply::Never());
    Boot();
    Open("IntroScreen");
    // No status has come at this point either, so the toast shows that the connection is checked
    // before the fetched flag.
    SetInternet(false);
    Tap("Canvas/DailyRewardButton");
    EXPECT_EQ(LastToast(), "Check Your Internet Connection");
    SetInternet(true);
    Tap("Canvas/DailyRewardButton");
    EXPECT_EQ(LastToast(), "Loading, Please Wait");
    EXPECT_FALSE(Shown(kPopup));
    // Set by hand in place of a reply. No reward is due, so the button opens the waiting view.
    Daily().isDailyRewardFetched = true;
    Tap("Canvas/DailyRewardButton");
    Settle();
    EXPECT_TRUE(WaitingView());
    EXPECT_EQ(GameObj::screenName, "DailyRewards");
}

// The status is asked at start only; a player who was offline then, or who
// registers later, is asked after the next successful probe or at the
// registration, until a status reply has come.
TEST_F(DailyRewards, AStatusMissedAtStartIsAskedAfterAProbeOrARegistration) {
    // The start passes offline and unregistered. From here the probe's success is reported by
    // calling InternetAvailable directly, so each request can be tied to one call.
    SetInternet(false);
    Boot();
    SetInternet(true);
    InternetChecker* watcher = InternetChecker::instance();
    ASSERT_NE(watcher, nullptr);
    watcher->InternetAvailable();  // unregistered: nothing to ask
    host.RunFor(1);
    EXPECT_EQ(Requests(), 0u);

    Register();
    http.Queue(kPath, Json(Taken(1)));
    watcher->InternetAvailable();
    watcher->InternetAvailable();  // one request out is enough
    ASSERT_TRUE(DeliverUntil([] { return DailyRewardManager::_instance->isDailyRewardFetched; }));
    EXPECT_EQ(Requests(), 1u);
    watcher->InternetAvailable();  // answered: the countdown asks next
    host.RunFor(1);
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(DailyRewards, ARegistrationAsksForTheStatus) {
    Boot();
    // Both replies are queued up front, because the status request follows the registration
    // without another step by the test. The player is unregistered at Boot, so the single request
    // counted below comes from the registration.
    http.Queue(kRegister, Json(R"({"result":true,"data":{"key":"k","dId":"7"}})"));
    http.Queue(kPath, Json(Due(1)));
    // Set before the screen is added, so that the screen finds the registration wanted when it
    // starts.
    UserChecker::_instance->doRegister = true;
    engine::GameObject::Create("Intro")->AddComponent<RegisterUserScreen>();
    ASSERT_TRUE(DeliverUntil([] { return DailyRewardManager::_instance->isDailyRewardFetched; }));
    EXPECT_EQ(Requests(), 1u);
    EXPECT_TRUE(Daily().isShowDailyReward);
}

TEST_F(DailyRewards, TheCountdownRunsToTheEndOfTheLocalDayAndThenAsksAgain) {
    StartWith(Taken(2));
    // The day is counted to 23:59:59, so 10:00:00 leaves 13:59:59, and the immediate first step
    // makes it 13:59:58.
    app::WallClock::SetSecondsOfDay(10 * 3600);
    const double setAt = engine::Time::unscaledTime();
    Open("IntroScreen");
    ASSERT_TRUE(Daily().ShowDailyRewardScreen());
    host.Step();
    EXPECT_EQ(Countdown(), "13:59:58") << "the first step comes at once";
    host.RunFor(2);
    EXPECT_EQ(Countdown(), "13:59:56");
    // Visits of other scenes and of the intro again keep one step a second.
    Open("GameSelection");
    host.RunFor(5);
    Open("IntroScreen");
    Open("IntroScreen");
    host.RunFor(3);
    const double elapsed = engine::Time::unscaledTime() - setAt;
    // Two counters running side by side would take off two seconds for each one that passes. Over
    // the eight seconds or more since the scene changes that exceeds the tolerance of 2, which
    // covers the immediate first step and the unfinished second.
    EXPECT_NEAR(GameManager::_obj->remainingTime, 13 * 3600 + 59 * 60 + 59 - elapsed, 2.0);

    // At 23:59:55 the next intro start counts four seconds to the end of the day.
    app::WallClock::SetSecondsOfDay(23 * 3600 + 59 * 60 + 55);
    http.Queue(kPath, Json(Due(3)));
    Open("IntroScreen");
    // The four seconds are not over yet, so the start's request is still the only one.
    host.RunFor(2.5);
    EXPECT_EQ(Requests(), 1u);
    ASSERT_TRUE(DeliverUntil([&] { return Requests() == 2; }, 120));
    ASSERT_TRUE(DeliverUntil([] { return DailyRewardManager::_instance->isShowDailyReward; }));
    EXPECT_TRUE(Shown(kPopup)) << "the next reward is offered";
    // Once a reward is due, no repeating step may be left running behind the popup.
    EXPECT_FALSE(Daily().IsInvoking("UpdateTimeRemaining"));
}

TEST_F(DailyRewards, ACountdownStartedAtTheDaysLastSecondAsksAtOnce) {
    StartWith(Taken(2));
    // Nothing is left to count at 23:59:59, so the start itself has to ask for the status instead
    // of stepping below zero.
    app::WallClock::SetSecondsOfDay(23 * 3600 + 59 * 60 + 59);
    http.Queue(kPath, Json(Taken(2)));
    Open("IntroScreen");
    ASSERT_TRUE(DeliverUntil([&] { return Requests() == 2; }, 10));
}

// The countdown counts its steps: a clock set back while it runs does not
// lengthen it; the next start reads the clock again.
TEST_F(DailyRewards, AClockSetBackLeavesTheRunningCountdownAndTheNextStartReadsIt) {
    StartWith(Taken(2));
    // Nine seconds remain at 23:59:50. Had the running countdown followed the clock set back to
    // 6:00 below, it would need almost 18 hours and miss the limit of 10 seconds.
    app::WallClock::SetSecondsOfDay(23 * 3600 + 59 * 60 + 50);
    Open("IntroScreen");
    const double startedAt = engine::Time::unscaledTime();
    host.RunFor(3);
    app::WallClock::SetSecondsOfDay(6 * 3600);
    http.Queue(kPath, Json(Taken(2)));
    ASSERT_TRUE(DeliverUntil([&] { return Requests() == 2; }, 12 * 60));
    EXPECT_LT(engine::Time::unscaledTime() - startedAt, 10);
    Open("IntroScreen");
    ASSERT_TRUE(Daily().ShowDailyRewardScreen());
    host.Step();
    // From 6:00:00 to 23:59:59 is 17:59:59, so the hours show that the new start has read the
    // changed clock.
    EXPECT_EQ(Countdown().substr(0, 3), "17:");
}

}  // namespace
