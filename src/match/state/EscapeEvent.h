#pragma once
// The back-key watcher of a scene: the back key going down dismisses an open
// platform alert, else it reaches the scene's button dispatcher. On the board of an offline match the home and
// menu keys, and the application going to the background, open the pause
// panel.

#include "engine/Behaviour.h"

class EscapeEvent : public engine::Behaviour {
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static void PauseOfflineMatch();
};
