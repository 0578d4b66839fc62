// Quick chat at the table: the strip of ready phrases, and a phrase shown as
// a bubble at its sender's seat on every device for a few seconds. Also the
// remote calls of the smileys and the chat, and who may send them.

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "frontend/ScrollExpander.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/HexConverter.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "rooms/Client.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

using engine::GameObject;
using match::Child;
using match::SetActive;
using match::SetText;

namespace {

constexpr float kPanelTween = 0.25f;
constexpr float kBubbleShown = 5;

// The stored flag reads opposite to its name: 1 switches the chat off, and anything else leaves it
// on.
bool ChatOff() { return prefs::PlayerPrefs::GetInt("IsGameChat") == 1; }

}  // namespace

// Ties each call name to its handler. The names must match the strings given to Rpc, such as
// "ChatMessage" in SendMsg. The sender handed on comes from CallInfo rather than from the
// arguments, and the handlers find the seat from it.
void MultiplayerController::RegisterChatCalls() {
    using engine::CallInfo;
    RemoteMethod<int, int>("SmileyMessage", [this](int smileyNum, int destinationID, const CallInfo& info) {
        SmileyMessage(smileyNum, destinationID, info.senderActor);
    });
    // The second string is the name SendMsg adds. It is not used here, but it stays in the
    // signature because the call carries two arguments.
    RemoteMethod<std::string, std::string>(
        "ChatMessage", [this](const std::string& msgStr, const std::string&, const CallInfo& info) {
            ChatMessage(msgStr, info.senderActor);
        });
    RemoteMethod<>("CustomMessageRequest", [this](const CallInfo& info) { CustomMessageRequest(info.senderActor); });
    RemoteMethod<std::string>("CustomMessageRequestResponse", [this](const std::string& status, const CallInfo& info) {
        CustomMessageRequestResponse(status, info.senderActor, info.senderNickname);
    });
    RemoteMethod<std::string>("SendTypedMessage", [this](const std::string& text, const CallInfo& info) {
        SendTypedMessage(text, info.senderActor);
    });
}

// Gives 0 for an actor without a seat and for a position outside 1 to 4, so callers have one value
// to test before they touch a seat's widgets.
int MultiplayerController::PopupOfSender(int actor) const {
    const std::vector<int>& table = seats_.actors();
    if (std::find(table.begin(), table.end(), actor) == table.end()) return 0;
    const int popup = GetPopupIndexByPhotonId(actor);
    return popup >= 1 && popup <= 4 ? popup : 0;
}

// One index serves requestStatus, userMsgs and playerList, so it has to fit all three. With sizes
// 4, 4 and 3, index 3 gives -1. A caller that has ruled out a negative result may index each list
// without further tests.
int MultiplayerController::ChatIndex(int popup) const {
    const int list = GetListIdByPopupNumber(popup);
    const auto within = [list](std::size_t size) { return list >= 0 && list < static_cast<int>(size); };
    return within(requestStatus.size()) && within(userMsgs.size()) && within(playerList.size()) ? list : -1;
}

bool MultiplayerController::IsBotSeat(int popup) const {
    const int seat = GetTurnIdByPhotonId(GetPhotonIdByPoupupNum(std::to_string(popup)));
    // The range test comes before the lookup, so a seat that cannot be found counts as no bot.
    return seat >= 0 && seat < static_cast<int>(isDummy.size()) && isDummy[seat];
}

bool MultiplayerController::Reachable(int popup) const {
    const int actor = GetPhotonIdByPoupupNum(std::to_string(popup));
    const int list = ChatIndex(popup);
    // Position 1 is refused, since private chat is with another seat. The lookup is also made in
    // both directions: popup to actor and back must end at the same popup.
    if (popup < 2 || actor <= 0 || list < 0 || PopupOfSender(actor) != popup) return false;
    if (requestStatus[list] == "blocked") return false;
    if (GameController* gc = GameController::_instance) {
        const int seat = GetTurnIdByPhotonId(actor);
        if (seat >= 0 && seat < static_cast<int>(gc->isPlayerRemoved.size()) && gc->isPlayerRemoved[seat]) return false;
    }
    // A bot is accepted before the room is asked, because it needs no active player there:
    // BotAnswer makes its reply on this device.
    if (IsBotSeat(popup)) return true;
    const rooms::ActorInfo* player = online::RoomsClient().Player(actor);
    return player != nullptr && player->active;
}

// True means the coins are already taken, so a caller must finish its other checks first, as
// SendChatRequest does with Reachable. When the coins do not suffice, the panel closes and nothing
// is deducted.
bool MultiplayerController::PayFromPanel(int cost) {
    GameManager* gm = GameManager::_obj;
    if (gm == nullptr || !gm->IsEnoughCoins(cost)) {
        CloseSmileyPanel();
        return false;
    }
    gm->CoinTransaction(-cost);
    return true;
}

void MultiplayerController::ShowOwnBalance() {
    // The figure comes from the stored preference, kept as text; atof turns text that is no number
    // into 0.
    SetText(Child(coinInfo, "coins_player1/coins"),
            online::CoinText(std::atof(prefs::PlayerPrefs::GetString("UserCoins").c_str())));
}

// ---- the phrase strip and its panel ---------------------------------------------------

void MultiplayerController::AddMessageContent() {
    const ThirdPartyController* settings = ThirdPartyController::_instance;
    if (settings == nullptr || settings->ChatMessages.empty() || _chatStripe == nullptr || _messageBoxContent == nullptr)
        return;
    for (std::size_t i = 0; i < settings->ChatMessages.size(); ++i) {
        // Rows are appended to whatever the box holds, so a second call would list each phrase
        // twice.
        GameObject* row = engine::Instantiate(*_chatStripe, _messageBoxContent);
        row->SetName("msg_" + std::to_string(i + 1));
        row->SetActive(true);
        if (row->childCount() > 0) SetText(row->GetChild(0), settings->ChatMessages[i]);
        // The colour list may be shorter than the phrase list. With 5 phrases and 3 colours, msg_4
        // and msg_5 keep the template's colour.
        if (ui::Image* image = row->GetComponent<ui::Image>(); image != nullptr && i < settings->ChatMessageColor.size())
            image->color = HexConverter::HexToColor(settings->ChatMessageColor[i]);
        row->transform().localScale = {1, 1, 1};
    }
    if (auto* expander = _messageBoxContent->GetComponent<ScrollExpander>()) expander->Resize();
}

void MultiplayerController::ChatBtnVisibility() { SetActive(sendMsgBtn, !ChatOff()); }

void MultiplayerController::OpenSendMsgPanel() {
    if (isTweening || _messageBox == nullptr) return;
    const ThirdPartyController* settings = ThirdPartyController::_instance;
    // Without phrases a toast replaces the panel. This return comes before isTweening is set, so
    // the next press is not held up.
    if (settings == nullptr || settings->ChatMessages.empty()) {
        if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
            Utility::_obj->ShowToastMessage(GameManager::_obj->loadingText);
        return;
    }
    isTweening = true;
    Invoke("ResetIsTweening", 1.f);
    GameObj::screenName = "MessagePanelScreen";
    SetActive(MessagePanel, true);
    // The tween starts from the present scale, so the box has to be shrunk to nothing first in
    // order to grow.
    _messageBox->transform().localScale = {0, 0, 0};
    tween::Scale(*_messageBox, 1.f, kPanelTween).SetEase(tween::Ease::OutBack).OnComplete([this] { isTweening = false; });
}

void MultiplayerController::CloseSendMsgPanel() {
    if (isTweening || _messageBox == nullptr) return;
    isTweening = true;
    Invoke("ResetIsTweening", 1.f);
    tween::Scale(*_messageBox, 0.f, kPanelTween).SetEase(tween::Ease::InBack).OnComplete([this] {
        isTweening = false;
        SetActive(MessagePanel, false);
        // The name is chosen when the tween ends, not when closing began. SinglePlayerRemaining
        // closes this panel before it sets isWinner, and the callback still sees the new value.
        GameObj::screenName = isWinner ? "GameoverScreen" : "LudoScreen";
    });
}

// Draws no bubble itself: the phrase goes to All, and ChatMessage shows it at the sender's seat.
// An empty phrase is neither sent nor closes the panel.
void MultiplayerController::SendMsg(const std::string& msgStr) {
    if (msgStr.empty()) return;
    const std::string name = localPlayerTxt != nullptr ? localPlayerTxt->text : "";
    online::RoomsClient().Rpc(kViewId, "ChatMessage", rooms::RpcTarget::All(),
                              {engine::Value(ui::utf8::Prefix(msgStr, kMaxPhraseLength)), engine::Value(name)});
    CloseSendMsgPanel();
}

// ---- a phrase at its sender's seat ------------------------------------------------------

void MultiplayerController::ChatMessage(const std::string& msgStr, int sender) {
    if (ChatOff()) return;
    const int popup = PopupOfSender(sender);
    if (popup == 0) {
        engine::LogWarning("phrase from actor ", sender, ", who is not at the table; dropped");
        return;
    }
    // A player this device has blocked says nothing here.
    if (const int list = ChatIndex(popup); list >= 0 && requestStatus[list] == "blocked") return;
    // The limit applies on arrival too, so the bubble's length does not depend on the cut made by
    // the sending device.
    ShowBubble(popup, ui::utf8::Prefix(msgStr, kMaxPhraseLength));
}

void MultiplayerController::ShowBubble(int popup, const std::string& phrase) {
    GameObject* bubble = Child(MessagePops, "MsgBox" + std::to_string(popup));
    if (bubble == nullptr) return;
    SetText(Child(bubble, "Text"), phrase);
    // One timer serves all four bubbles, and a new phrase restarts it. A phrase at seat 2 at 0 s
    // and one at seat 3 at 4 s both vanish at about 9.25 s: 4, plus 5 shown, plus 0.25 of fading.
    if (bubbleTimer_ != 0) StopCoroutine(bubbleTimer_);
    // A fade under way ends now (hiding the bubbles whose time was up), not over the new phrase.
    for (int p = 1; p <= 4; ++p)
        if (GameObject* shown = Child(MessagePops, "MsgBox" + std::to_string(p))) {
            tween::Kill(*shown, true);
            if (auto* group = shown->GetComponent<ui::CanvasGroup>()) tween::Kill(*group, true);
        }
    // Has to come after the kills, since completing a fade runs its hideAll, which would switch
    // this bubble off again.
    bubble->SetActive(true);
    StartCoroutine(GrowBubble(bubble));
    bubbleTimer_ = StartCoroutine(HideBubblesLater(bubble));
}

engine::Routine MultiplayerController::GrowBubble(GameObject* bubble) {
    co_await engine::WaitForSeconds(0.3f);
    // Only the height is flattened, so the bubble unfolds upright while the fade brings back the
    // opacity an earlier hiding took away.
    bubble->transform().localScale.y = 0;
    if (auto* group = bubble->GetComponent<ui::CanvasGroup>()) tween::Fade(*group, 1.f, 0.15f);
    tween::Scale(*bubble, engine::Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack);
}

engine::Routine MultiplayerController::HideBubblesLater(GameObject* bubble) {
    co_await engine::WaitForSeconds(kBubbleShown);
    // Captures nothing but this, so it can still run from the fade's callback after the coroutine
    // has ended.
    auto hideAll = [this] {
        for (int p = 1; p <= 4; ++p) SetActive(Child(MessagePops, "MsgBox" + std::to_string(p)), false);
    };
    // Only the latest bubble fades; the others still showing go at once when hideAll runs at its
    // end. Without a CanvasGroup there is no fade to wait for.
    if (auto* group = bubble->GetComponent<ui::CanvasGroup>())
        tween::Fade(*group, 0.f, 0.25f).OnComplete(hideAll);
    else
        hideAll();
}
