#pragma once
// The loading scene's component: fills and restores the local player
// entries, schedules the intro menu four seconds after the scene starts and
// removes the logs viewer unless the build switch keeps it, and logs "Game
// Started" once the push-and-analytics service is ready (whenever that is:
// the callback outlives the loading scene).

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class LoadingScreen : public engine::Behaviour {
public:
    static constexpr float kIntroDelay = 4;

    // The logs viewer's object; kept only when the build switch asks for it.
    engine::GameObject* logViewerReporter = nullptr;

    void Awake() override;
    void Start() override;

    void LoadIntroScreen();
    // The ready callback: unregisters itself, then logs the event.
    static void FirebaseInitialied();
};
