/*
 * Puts a finished name edit through three outcomes: refused with a message, ignored because it
 * equals the stored name, or stored under "m_pname" and passed on to the server request and the
 * profile. The two messages share one timer scheme: ShowOnly clears whatever is running, a named
 * Invoke is set, and the invoked method fades the message out. Visibility is canvas group alpha
 * here, so the message objects stay active.
 */
#include "account/InputBox.h"

#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/InputField.h"
#include "ui/Utf8.h"

using prefs::PlayerPrefs;

namespace {
ui::CanvasGroup* Group(engine::GameObject* message) {
    return message != nullptr ? message->GetComponent<ui::CanvasGroup>() : nullptr;
}
void SetAlpha(engine::GameObject* message, float alpha) {
    if (ui::CanvasGroup* group = Group(message)) group->alpha = alpha;
}
void FadeOut(engine::GameObject* message) {
    if (ui::CanvasGroup* group = Group(message)) tween::Fade(*group, 0, InputBox::kFadeSeconds);
}
}  // namespace

void InputBox::Awake() {
    // Invoke and CancelInvoke below name these methods by the same strings, so a rename has to
    // change both places.
    Method("HideDetailWarningText", [this] { HideDetailWarningText(); });
    Method("HideDetailError", [this] { HideDetailError(); });
}

void InputBox::Start() {
    _obj = this;
    HideDetailWarnings();
}

void InputBox::HideDetailWarnings() {
    SetAlpha(detailScreenRequiredText, 0);
    SetAlpha(_detailScreenWarningText, 0);
}

void InputBox::OnClickedInputBox(ui::InputField& inputText) {
    const bool tooShort = ui::utf8::CharacterCount(inputText.text()) < 3;
    if (requiredText != nullptr) requiredText->SetActive(tooShort);
    // A name of three or more characters hides requiredText but leaves _warningText as it was.
    if (tooShort && _warningText != nullptr) _warningText->SetActive(false);
}

void InputBox::ShowOnly(engine::GameObject* message) {
    // Both timers go first: one left from an earlier refusal would fade the new message before its
    // own 3 seconds are over.
    CancelInvoke("HideDetailWarningText");
    CancelInvoke("HideDetailError");
    for (engine::GameObject* each : {detailScreenRequiredText, _detailScreenWarningText}) {
        // A fade still running would go on lowering the alpha set below, so it is killed before
        // the alpha is written.
        if (ui::CanvasGroup* group = Group(each)) tween::Kill(*group);
        SetAlpha(each, 0);
    }
    SetAlpha(message, 1);
}

void InputBox::OnEndEdit(ui::InputField& inputText) {
    const std::string name = inputText.text();
    const RegisterUserScreen* words = RegisterUserScreen::_obj;
    const bool tooShort = ui::utf8::CharacterCount(name) < 3;
    // Length decides first: a forbidden word of two letters shows the required text, not the
    // warning.
    if (tooShort || (words != nullptr && words->BadWordsCheck(name))) {
        ShowOnly(tooShort ? detailScreenRequiredText : _detailScreenWarningText);
        Invoke(tooShort ? "HideDetailError" : "HideDetailWarningText", kMessageSeconds);
        // Put back without notifying, so the field's listeners do not take the restored name for
        // another edit.
        inputText.SetTextWithoutNotify(PlayerPrefs::GetString("m_pname"));
        return;
    }
    // An unchanged name leaves "IsNameChanged" alone and starts no request.
    if (name == PlayerPrefs::GetString("m_pname")) return;
    PlayerPrefs::SetString("m_pname", name);
    PlayerPrefs::SetInt("IsNameChanged", 1);
    if (ServerRequest::_obj != nullptr) {
        ServerRequest::_obj->isNameUpdated = false;  // this change is still to be sent
        ServerRequest::_obj->UpdateNameToServer();
    }
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
}

void InputBox::HideDetailWarningText() { FadeOut(_detailScreenWarningText); }

void InputBox::HideDetailError() { FadeOut(detailScreenRequiredText); }
