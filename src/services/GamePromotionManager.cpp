#include "services/GamePromotionManager.h"

#include "engine/GameObject.h"

void GamePromotionManager::Awake() {
    if (_instance != nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void GamePromotionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
