#pragma once
// The intro's profile strip. This is its least form: the player's name (the
// generated guest name while there is none), the coin balance and the level;
// the detailed profile and its pages come later.

#include <string>

#include "engine/Behaviour.h"

namespace ui {
class Text;
}

class UserProfile : public engine::Behaviour {
public:
    static inline thread_local UserProfile* _instance = nullptr;

    ui::Text* userName = nullptr;
    ui::Text* UserCoins = nullptr;
    ui::Text* UserPhaseNumber = nullptr;
    // Until the start-up user check exists, the profile draws the guest
    // name itself: "Guest" and six digits.
    std::string userGuestName;

    void Awake() override;
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    void UpdateUserDetails();
};
