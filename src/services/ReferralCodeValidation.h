#pragma once
// The referral-code panel's check of the friend's code as it is typed: a
// code of exactly 12 characters, blanks around it trimmed off, becomes
// GameObj::REFERRAL_CODE and enables the apply button, unless it is the
// player's own code (compared exactly, letter case included), which is
// toasted; any other text clears it and disables the button. The button also
// stays disabled until the player's referral record has come.

#include "engine/Behaviour.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

class ReferralCodeValidation : public engine::Behaviour {
public:
    static constexpr std::size_t kCodeLength = 12;

    ui::InputField* inputField = nullptr;
    ui::Button* applyBtn = nullptr;

    void Start() override;

    void CheckValidation();
    void OnInputValueChanged();
    void OnInputValueEnd();
};
