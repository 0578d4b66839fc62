#include "match/state/Utility.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void Utility::Awake() {
    if (_obj != nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    _obj = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void Utility::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

void Utility::ShowToastMessage(const std::string& msg) { engine::LogInfo("toast: ", msg); }
