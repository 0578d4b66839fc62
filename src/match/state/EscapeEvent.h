#pragma once
// The back-key watcher of a scene: the back key going down reaches the
// scene's button dispatcher.

#include "engine/Behaviour.h"

class EscapeEvent : public engine::Behaviour {
public:
    void Update() override;
};
