#pragma once
// The intro scene's login container, one per intro scene: shown at (0, 0)
// while the player must register, moved out of view to (hideX, 0) once the
// login is done. Until the guest login screen exists, its guest button
// continues at once under the generated guest name.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class LoginLocalisation : public engine::Behaviour {
public:
    static inline thread_local LoginLocalisation* _Obj = nullptr;

    int hideX = -1600;
    engine::GameObject* _flagScreen = nullptr;
    engine::GameObject* _languageScreen = nullptr;

    void Awake() override { _Obj = this; }
    void OnDestroy() override {
        if (_Obj == this) _Obj = nullptr;
    }

    void ShowRegisterScreen();
    void HideRegisterScreen();
    // Takes the generated guest name when there is no name yet, uploads the
    // picture, registers in the foreground and closes the container.
    void ContinueAsGuest();
};
