#pragma once
// The checks of the name fields: the detailed profile's name edit is stored
// and sent only when it has 3 letters or more and no forbidden word; a
// refused edit shows its message for 3 s and puts the stored name back.

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
namespace ui {
class InputField;
}

class InputBox : public engine::Behaviour {
public:
    static inline thread_local InputBox* _obj = nullptr;

    static constexpr float kMessageSeconds = 3;
    static constexpr float kFadeSeconds = 0.5f;

    // Messages of another name field of the scene (objects shown or hidden).
    engine::GameObject* requiredText = nullptr;
    engine::GameObject* _warningText = nullptr;
    // The detailed profile's messages, shown by their canvas groups' alpha.
    engine::GameObject* detailScreenRequiredText = nullptr;
    engine::GameObject* _detailScreenWarningText = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void HideDetailWarnings();
    void OnClickedInputBox(ui::InputField& inputText);
    void OnEndEdit(ui::InputField& inputText);
    void HideDetailWarningText();
    void HideDetailError();

private:
    // Cancels the pending fades, hides both messages and shows `message`.
    void ShowOnly(engine::GameObject* message);
};
