/*
 * Links the gift box's particle effect to the daily-reward service by a named method and a collect
 * callback. The service and the effect may each be null, and each is checked where it is used.
 */
#include "services/DailyRewardTransition.h"

#include "engine/GameObject.h"
#include "media/ParticleSystem.h"
#include "services/DailyRewardManager.h"

void DailyRewardTransition::Awake() {
    Method("ShowDailyRewardTransition", [this] { ShowDailyRewardTransition(); });
}

void DailyRewardTransition::Start() {
    if (DailyRewardManager::_instance != nullptr)
        DailyRewardManager::_instance->RegisterRewardCollectedCallback([this] { RewardCollected(); });
}

void DailyRewardTransition::OnDestroy() {
    if (DailyRewardManager::_instance != nullptr) DailyRewardManager::_instance->UnRegisterRewardCollectedCallback({});
}

void DailyRewardTransition::ShowDailyRewardTransition() {
    // Comes before the check of vfxOpen, so a box without the effect still starts the message's
    // transition.
    if (DailyRewardManager::_instance != nullptr) DailyRewardManager::_instance->Invoke("DailyRewardTransition", 0.15f);
    if (vfxOpen == nullptr) return;
    vfxOpen->gameObject().SetActive(true);
    vfxOpen->Play();
}

void DailyRewardTransition::RewardCollected() {
    if (vfxOpen != nullptr) vfxOpen->Stop();
}
