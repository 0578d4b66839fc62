// The online table's handlers: the player panel, smileys, quick chat and
// private chat, each handed to the table's MultiplayerController.
#include "engine/GameObject.h"
#include "frontend/ButtonController.h"
#include "online/MultiplayerController.h"
#include "ui/EventSystem.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {
// Looked up on each call and not cached, since the instance can be null; the handlers test it
// before use and then do nothing.
MultiplayerController* Online() { return MultiplayerController::_instance; }
}  // namespace

void ButtonController::OnSmileyButtonClicked(const std::string& smileyPlayerNum) {
    if (isMultiTouch() || !Online()) return;
    // Kept on the controller because the panel's later clicks (chat request, block, custom
    // message) carry no player of their own and read it back from here.
    Online()->smileyPlayerNum = smileyPlayerNum;
    Online()->OpenSmileyPanel(smileyPlayerNum);
}

void ButtonController::OnSendSmileyBackClicked() {
    if (isMultiTouch()) return;
    if (Online()) Online()->CloseSmileyPanel();
}

void ButtonController::OnSmileySelected(const std::string& smileyNum) {
    if (isMultiTouch() || !Online()) return;
    Online()->SendSmiley(smileyNum);
}

void ButtonController::OnSendButtonClicked() {
    if (isMultiTouch() || !Online()) return;
    Online()->OpenSendMsgPanel();
}

void ButtonController::OnSendMessageClicked() {
    if (isMultiTouch() || !Online()) return;
    // The clicked row is the event system's current selection, and the message is whatever its
    // "Text" child displays. With no selection, no such child or no Text component on it, nothing
    // is sent.
    engine::GameObject* row = ui::EventSystem::current().currentSelectedGameObject();
    engine::GameObject* label = row != nullptr ? row->Find("Text") : nullptr;
    if (auto* text = label != nullptr ? label->GetComponent<ui::Text>() : nullptr) Online()->SendMsg(text->text);
}

void ButtonController::OnSendMessageBackClicked() {
    if (isMultiTouch()) return;
    if (Online()) Online()->CloseSendMsgPanel();
}

void ButtonController::OnCustomMessageRequest() {
    if (isMultiTouch() || !Online()) return;
    LogEvent("Chat Request Sent");
    // The request goes to the player stored when the smiley panel was opened, and the panel closes
    // only after that value has been read.
    Online()->SendChatRequest(Online()->smileyPlayerNum);
    Online()->CloseSmileyPanel();
}

void ButtonController::OnMessageResponse() {
    if (isMultiTouch() || !Online()) return;
    Online()->MessageResponse(ui::EventSystem::current().currentSelectedGameObject());
}

void ButtonController::OnBlockClicked(const ui::Toggle& _toggle) {
    if (isMultiTouch() || !Online()) return;
    // Hands over the toggle's present state, not a change, so the same state may arrive more than
    // once.
    Online()->OnBlockClicked(_toggle.isOn(), Online()->smileyPlayerNum);
}

void ButtonController::OnSendCustomMessage() {
    if (isMultiTouch() || !Online()) return;
    Online()->SendCustomMessage(Online()->smileyPlayerNum);
}
