#pragma once
// The intro scene's login container, one per intro scene: shown at (0, 0)
// while the player must register, moved out of view to (hideX, 0) once the
// login is done. Without the social login the guest screen opens at once.
// It holds the country and language lists, which the detailed profile opens
// in view while the container itself is out of view.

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
    void ShowFlagsOnProfile();
    void ShowLanguagesOnProfile();

private:
    void ShowOnProfile(engine::GameObject* screen, const char* name);
};
