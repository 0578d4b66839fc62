#pragma once
// The persistent helper: shared presentation state and the short toast.

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class Utility : public engine::Behaviour {
public:
    static inline thread_local Utility* _obj = nullptr;

    std::string rootPath;
    std::string roomShareFileName = "/roomShare.png";
    std::string currentScreen = "IntroScreen";
    std::string previousScreen;
    bool isBadWordsFetched = false;
    int maxNameLength = 15;
    std::string userName;
    int userPhase = 1;
    // The current scene's toast object, handed over on each scene's first frame.
    engine::GameObject* ToastMessageObject = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The platform's short toast.
    void ShowToastMessage(const std::string& msg);
};
