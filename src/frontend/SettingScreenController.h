#pragma once
// The settings popup's link buttons: the social page's button shows only
// while the page is promoted, and the rules button moves aside to make room
// for it or takes the middle alone.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class SettingScreenController : public engine::Behaviour {
public:
    engine::GameObject* privacyPolicyBtn = nullptr;
    engine::GameObject* supportMailBtn = nullptr;
    engine::GameObject* rulesBtn = nullptr;
    engine::GameObject* fbLikeBtn = nullptr;

    void Start() override;
};
