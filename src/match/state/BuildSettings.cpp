#include "match/state/BuildSettings.h"

#include "engine/GameObject.h"

void BuildSettings::Awake() {
    if (instance != nullptr) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void BuildSettings::OnDestroy() {
    if (instance == this) instance = nullptr;
}
