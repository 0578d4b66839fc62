#pragma once
// The daily-reward service, kept for the whole run. It asks the game server
// for the player's streak (status request 786), opens the intro's reward
// popup when a reward is due, sends the collect request (123) and credits
// the coins of its own table, and counts down to the end of the local day,
// when it asks again.
//
// The popup ("DailyRewards") belongs to the intro scene, which hands it over
// on each of its first frames. Its due view opens in 0.15 s, the gift box
// opens a second later and its animation's event leads to the collect
// button; a good collect sends the coins flying to the balance and leaves the
// popup open on the waiting view (the next reward and the countdown). The
// due view cannot be closed until the collect button is there.
//
// One collect is in flight at a time, and only a collect reply whose
// "result" is true credits; a refused or failed collect hides the loading
// overlay and leaves the player free to collect again or close. While no
// status reply has come, a successful probe of the connectivity watcher and
// a registration ask again (CheckUntilAnswered).
//
// Popup elements, by path under the popup: "Frame", "Frame/dayNumber/
// dayTitle" (with "num"), "Frame/dayNumber/dayWaitTitle", "Frame/Content/
// rewardMsg" (its "rewardedCoins" with the captions "rewardMsg" and
// "nextRewardMsg"), "Frame/Content/nextReward" (with "nextRewardHRS",
// "nextRewardMIN", "nextRewardSEC"), "Frame/Content/GiftBox" (an animator
// with the boolean "doOpen"), "Frame/CollectBtn" (a canvas group) and
// "Frame/CloseButton" (its image fades in); the buttons grow and shrink with
// the frame.

#include <array>
#include <functional>
#include <string>

#include "app/Settings.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
struct ServerReply;

class DailyRewardManager : public engine::Behaviour {
public:
    static inline thread_local DailyRewardManager* _instance = nullptr;

    static constexpr int kStatusCode = 786;
    static constexpr int kCollectCode = 123;
    static constexpr int kLastDay = 5;

    std::string link_daily_rewards_Android = app::Settings::Current().GetString("dailyRewardsAddress");
    std::string link_daily_rewards_ios;
    std::string link_daily_rewards;
    std::array<int, 6> rewardCoins{100, 100, 200, 300, 400, 500};
    int currentDay = 1;
    bool isShowDailyReward = false;
    bool isDailyRewardFetched = false;
    int RewardedScore = 0;
    // The end of the local day, in seconds after midnight (23:59:59).
    double dayEndTime = 23 * 3600 + 59 * 60 + 59;
    bool d_server_timeAssigned = false;
    // The current intro scene's popup and coin layer, handed over on each of
    // its first frames. Held weakly: this service outlives the intro scene.
    engine::Weak<engine::GameObject> dailyRewardScreen;
    engine::Weak<engine::GameObject> coinCollectScreen;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The status request, when online and registered.
    void CheckDateCalculation();
    // The status check of a probe or a registration: only while no status
    // request has been answered and none is on its way.
    void CheckUntilAnswered();
    engine::Routine SubmitRewards(int passsedValue, int afterSpin);
    // Lower-case hex SHA-1 of the code's decimal text followed by `key`.
    static std::string GetHashKey(float score, const std::string& key);
    // The reward of stored day `day` (clamped to the table) and the next one.
    int DueReward(int day) const;
    int NextReward(int day) const;

    // Opens the popup in the due or the waiting view; false when it does not
    // open (offline, no popup in this scene, already open or tweening).
    bool ShowDailyRewardScreen();
    void DummyInvoke();
    void DailyRewardTransition();
    void EnableCollectButton();
    void DisableCollectButton();
    void CollectReward();
    // After a good collect: the open popup turns to the waiting view.
    void HideDailyRewardScreen();
    void ShowWaitingContent();
    void ShowNextReward();
    // Closes the popup; the intro's start chain goes on when it is gone.
    void HideRewardScreen();
    // The intro's reset of its popup, at every intro start.
    void ResetRewardScreen();

    // Starts the countdown to the end of the local day (first step at once);
    // replaces a running one.
    void StartCountdown();
    void UpdateTimeRemaining();
    void DisplayTimerCountdown();

    void RegisterRewardCollectedCallback(std::function<void()> action);
    void UnRegisterRewardCollectedCallback(const std::function<void()>& action);

private:
    engine::GameObject* Element(const char* path) const;
    void SetCollectButton(bool enabled);
    void SetGiftAlpha(float alpha);
    void SetDoOpen(bool open);
    void ShowRewardedCoins(bool dueCaption);
    void PlaceRewardMessage(float y, float scale);
    void FadeInCloseButton();
    void HideCloseButton();
    void FlyCoinsToBalance();
    void ApplyReply(int code, const ServerReply& reply);

    std::function<void()> rewardCollected;
    bool isTweening = false;
    bool collectInFlight = false;
    bool statusInFlight = false;
    bool statusAnswered = false;
    // The collect button that has CollectReward as its action.
    engine::Weak<engine::GameObject> listenedCollectButton;
};
