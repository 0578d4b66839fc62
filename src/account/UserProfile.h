#pragma once
// The intro's profile strip. This is its least form: the strip shows the
// stored player name; the detailed profile and its pages come later.

#include "engine/Behaviour.h"

namespace ui {
class Text;
}

class UserProfile : public engine::Behaviour {
public:
    static inline thread_local UserProfile* _instance = nullptr;

    ui::Text* userName = nullptr;

    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    void UpdateUserDetails();
};
