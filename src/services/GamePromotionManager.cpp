#include "services/GamePromotionManager.h"

#include "engine/GameObject.h"
#include "match/state/PersistentInstance.h"

void GamePromotionManager::Awake() {
    PersistentInstance::Claim(_instance, this);
}

void GamePromotionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
