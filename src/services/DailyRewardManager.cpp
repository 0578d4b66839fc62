#include "services/DailyRewardManager.h"

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "frontend/MenuPopup.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/PersistentInstance.h"

void DailyRewardManager::Awake() {
    if (!PersistentInstance::Claim(_instance, this)) return;
    Method("UpdateTimeRemaining", [this] { UpdateTimeRemaining(); });
}

void DailyRewardManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

bool DailyRewardManager::ShowDailyRewardScreen() {
    engine::GameObject* screen = dailyRewardScreen.get();
    engine::GameObject* frame = screen != nullptr ? screen->Find("Frame") : nullptr;
    if (frame == nullptr || isTweening) return false;
    isTweening = true;
    GameObj::screenName = "";
    MenuPopup::Open(*screen, *frame, 0.15f, [this] {
        isTweening = false;
        GameObj::screenName = "DailyRewards";
    });
    return true;
}

void DailyRewardManager::HideRewardScreen() {
    engine::GameObject* screen = dailyRewardScreen.get();
    engine::GameObject* frame = screen != nullptr ? screen->Find("Frame") : nullptr;
    if (frame == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "";
    MenuPopup::Close(*frame, MenuPopup::kTweenTime, [this, screen] {
        isTweening = false;
        screen->SetActive(false);
        if (IntroController::_instance != nullptr) IntroController::_instance->OnDailyRewardClosed();
    });
}

void DailyRewardManager::UpdateTimeRemaining() {
    GameManager* manager = GameManager::_obj;
    if (manager == nullptr) return;
    manager->remainingTime = manager->remainingTime > 1 ? manager->remainingTime - 1 : 0;
}

void DailyRewardManager::StartCountdown() {
    CancelInvoke("UpdateTimeRemaining");
    InvokeRepeating("UpdateTimeRemaining", 0, 1);
}
