#include "services/GamePromotionManager.h"

#include "engine/GameObject.h"
#include "match/state/PersistentInstance.h"

void GamePromotionManager::Awake() {
    if (!PersistentInstance::Claim(_instance, this)) return;
}

void GamePromotionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
