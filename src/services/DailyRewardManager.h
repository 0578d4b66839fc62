#pragma once
// The daily-reward service, kept for the whole run: whether a reward is due,
// the intro's reward popup and the countdown to the end of the local day.
// This is its least form: the server status and the collect request are not
// made yet, so no reward is ever due.

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class DailyRewardManager : public engine::Behaviour {
public:
    static inline thread_local DailyRewardManager* _instance = nullptr;

    bool isShowDailyReward = false;
    bool isDailyRewardFetched = false;
    int RewardedScore = 0;
    // The end of the local day, in seconds after midnight (23:59:59).
    double dayEndTime = 23 * 3600 + 59 * 60 + 59;
    // The current intro scene's popup and coin layer, handed over on each of
    // its first frames. Held weakly: this service outlives the intro scene.
    engine::Weak<engine::GameObject> dailyRewardScreen;
    engine::Weak<engine::GameObject> coinCollectScreen;

    void Awake() override;
    void OnDestroy() override;

    // Opens the popup; false when the intro scene has none.
    bool ShowDailyRewardScreen();
    // Closes the popup; the intro's start chain goes on when it is gone.
    void HideRewardScreen();
    // One second of the countdown in GameManager.remainingTime.
    void UpdateTimeRemaining();
    // Starts the countdown (first step at once); replaces a running one.
    void StartCountdown();

private:
    bool isTweening = false;
};
