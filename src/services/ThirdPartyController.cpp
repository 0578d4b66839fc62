#include "services/ThirdPartyController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void ThirdPartyController::Awake() {
    if (_instance != nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void ThirdPartyController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// The analytics services are not wired yet; the event goes to the log.
void ThirdPartyController::LogEvents(const std::string& eventName) { engine::LogInfo("analytics: ", eventName); }
