// Private chat with one seat: a paid request, its answer (a bot seat answers
// by chance), the block switch, and typed messages kept in a history inside
// the player panel, with a blinking mark at a seat whose message waits.

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "frontend/ScrollExpander.h"
#include "frontend/TextNumber.h"
#include "match/BoardHelpers.h"
#include "match/state/AudioController.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "rooms/Client.h"
#include "sdk/Localize.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Utf8.h"

using engine::GameObject;
using match::Child;
using match::SetActive;
using match::SetText;

namespace {

// The order matters: ShowDummyResponse picks by index. The words matter too, being the names of
// the answer buttons, the text sent to the asker and the base of each status.
constexpr const char* kAnswers[] = {"Accept", "Reject", "Block"};

bool IsAnswer(const std::string& answer) {
    return std::find(std::begin(kAnswers), std::end(kAnswers), answer) != std::end(kAnswers);
}

// "Accept" -> "accepted": the status an answer leaves.
std::string StatusOf(std::string answer) {
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(answer.begin(), answer.end(), answer.begin(), [](unsigned char c) { return std::tolower(c); });
    return answer + "ed";
}

// Counts characters, not bytes, so a letter of several bytes is not cut in half. "Abcdefg" becomes
// "Abcdef...", while a name of six characters stays whole.
std::string ShortName(const std::string& name) {
    constexpr std::size_t kShown = 6;
    return ui::utf8::CharacterCount(name) > kShown ? ui::utf8::Prefix(name, kShown) + "..." : name;
}

void SetPressable(GameObject* button, bool pressable) {
    if (auto* b = button != nullptr ? button->GetComponent<ui::Button>() : nullptr) b->interactable = pressable;
}

// Text that is no number gives 0, which the callers' tests for a popup below 2 or a negative index
// turn away.
int PopupNumber(const std::string& text) { return TextNumber::Parse(text).value_or(0); }

void Toast(const std::string& text) {
    if (Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(text);
}

}  // namespace

// ---- the request and its answer ---------------------------------------------------------

void MultiplayerController::SendChatRequest(const std::string& customMessagePlayer) {
    // One request a press: the panel closes after it and takes no press meanwhile.
    if (!PanelSettled()) return;
    const int popup = PopupNumber(customMessagePlayer);
    // Only a request that can arrive is paid for.
    if (!Reachable(popup)) {
        engine::LogInfo("chat request to popup ", customMessagePlayer, " cannot be delivered; not sent");
        CloseSmileyPanel();
        return;
    }
    // On failure PayFromPanel has already closed the panel, so nothing is left to do here.
    if (!PayFromPanel(kChatRequestCost)) return;
    ShowOwnBalance();
    // Needs no test of its own: Reachable has already refused a popup whose index is negative.
    const int list = ChatIndex(popup);
    if (IsBotSeat(popup)) {
        StartCoroutine(BotAnswer(playerList[list].NAME, list));
        return;
    }
    const int actor = GetPhotonIdByPoupupNum(customMessagePlayer);
    // Noted before the call goes out, so that even a quick answer finds its actor in the set; an
    // answer from an actor not in it is ignored.
    askedActors_.insert(actor);
    online::RoomsClient().Rpc(kViewId, "CustomMessageRequest", rooms::RpcTarget::Player(actor));
}

// Takes the name by value, because the coroutine goes on after SendChatRequest has returned and a
// reference might no longer hold.
engine::Routine MultiplayerController::BotAnswer(std::string name, int listIndex) {
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(3, 6)));
    ShowDummyResponse(name, listIndex);
}

void MultiplayerController::ShowDummyResponse(const std::string& _senderName, int listIndex) {
    // Nine equally likely entries index kAnswers: one gives Accept, four Reject and four Block. A
    // change to the table's length needs the range of the draw changed with it.
    static constexpr int kWeights[] = {0, 1, 1, 1, 1, 2, 2, 2, 2};
    ShowAnswer(kAnswers[kWeights[engine::Random::Range(0, 9)]], _senderName, listIndex);
}

void MultiplayerController::ShowAnswer(const std::string& status, const std::string& name, int listIndex) {
    const GameManager* gm = GameManager::_obj;
    // Stays in use when there is no GameManager or the status is none of the three known answers.
    std::string text = "Responded to your request";
    if (gm != nullptr && status == "Accept") text = gm->acceptedText;
    if (gm != nullptr && status == "Reject") text = gm->rejectedText;
    if (gm != nullptr && status == "Block") text = gm->blockedText;
    // An index of -1, for a sender no longer at the table, skips the status but still shows the
    // toast.
    if (listIndex >= 0 && listIndex < static_cast<int>(requestStatus.size())) requestStatus[listIndex] = StatusOf(status);
    std::string toast = "\"";
    toast.append(ShortName(name)).append("\" ").append(text);
    Toast(toast);
}

void MultiplayerController::CustomMessageRequest(int sender) {
    const int popup = PopupOfSender(sender);
    const int list = ChatIndex(popup);
    // Requests from popup 1, from an actor without a seat and from a blocked player are dropped
    // without a reply.
    if (popup < 2 || list < 0 || requestStatus[list] == "blocked") return;
    GameObject* card = Child(messageRequest, "Frame" + std::to_string(popup));
    if (card == nullptr) return;
    SetText(Child(card, "message/userName"), playerList[list].NAME);
    if (ui::Image* picture = match::ChildImage(card, "profilePic/img"); picture != nullptr && playerList[list].PROFILE_IMAGE)
        picture->sprite = playerList[list].PROFILE_IMAGE;
    // The card takes the screen: a player panel open meanwhile closes without its tween.
    SetActive(SmileysPanel, false);
    smileyPlayerNum = "";
    // Only this seat's card is switched on. Cards of other seats still waiting for an answer stay
    // as they are.
    card->SetActive(true);
    SetActive(messageRequest, true);
    if (AudioController::_instance != nullptr) AudioController::_instance->PlayChatNotificationSound();
}

void MultiplayerController::MessageResponse(GameObject* btnName) {
    GameObject* card = btnName != nullptr ? btnName->parent() : nullptr;
    // The objects' names carry the data: the button's name is the answer, and the card's name is
    // "Frame" plus the popup number. "Frame3" gives "3" from position 5, so a name of five
    // characters or fewer has no number.
    if (card == nullptr || !IsAnswer(btnName->name()) || card->name().size() <= 5) return;
    const std::string answer = btnName->name();
    const std::string popup = card->name().substr(5);
    const int actor = GetPhotonIdByPoupupNum(popup);
    const int list = ChatIndex(PopupNumber(popup));
    if (ThirdPartyController* analytics = ThirdPartyController::_instance)
        analytics->LogEvents("Chat Request Response - " + answer);
    if (actor > 0) online::RoomsClient().Rpc(kViewId, "CustomMessageRequestResponse", rooms::RpcTarget::Player(actor), {engine::Value(answer)});
    // The status is kept on this device too, so accepting opens typed chat at both ends and
    // blocking silences the asker here.
    if (list >= 0) requestStatus[list] = StatusOf(answer);
    card->SetActive(false);
    // The parent holds the cards of all three seats, so it stays visible while another request
    // waits.
    bool anyShown = false;
    for (const char* frame : {"Frame2", "Frame3", "Frame4"})
        if (GameObject* other = Child(messageRequest, frame); other != nullptr && other->activeSelf()) anyShown = true;
    SetActive(messageRequest, anyShown);
}

void MultiplayerController::CustomMessageRequestResponse(const std::string& status, int sender, const std::string& senderName) {
    // Only the asked player answers, once, whatever this device's status with it meanwhile.
    if (askedActors_.erase(sender) == 0) {
        engine::LogWarning("chat answer from actor ", sender, ", who was not asked; ignored");
        return;
    }
    // The name comes with the call and not from the seat list, so the toast can name a player
    // whose seat is gone.
    ShowAnswer(status, senderName, ChatIndex(PopupOfSender(sender)));
}

// ---- the panel's private-chat area ------------------------------------------------------

void MultiplayerController::EnableDisableCustomMsgBtns(int pIndex) {
    if (pIndex < 0 || pIndex >= static_cast<int>(requestStatus.size())) return;
    const std::string& status = requestStatus[pIndex];
    GameObject* requestArea = Child(_smileysBox, "CustomBtnObjects");
    GameObject* requestButton = Child(requestArea, "customMessageBtn");
    GameObject* typedArea = Child(_smileysBox, "CustomMsgObjects");
    auto* blockSwitch = _smileysBox != nullptr ? Child(_smileysBox, "BlockCheckBox") : nullptr;
    auto setBlock = [blockSwitch](bool on) {
        // Set without notifying, so that showing the status does not count as a press on the
        // switch, which would lead back here through OnBlockClicked.
        if (auto* t = blockSwitch != nullptr ? blockSwitch->GetComponent<ui::Toggle>() : nullptr) t->SetIsOnWithoutNotify(on);
    };
    // No status yet and a rejected request look alike: the player may ask, or ask again, and
    // cannot type.
    if (status.empty() || status == "rejected") {
        SetActive(requestArea, true);
        SetPressable(requestButton, true);
        SetActive(typedArea, false);
        setBlock(false);
    } else if (status == "accepted") {
        SetActive(requestArea, false);
        SetPressable(requestButton, false);
        SetActive(typedArea, true);
        setBlock(false);
    } else if (status == "blocked") {
        SetActive(requestArea, true);
        // The request area stays in view with its button dead, so a blocked player cannot be asked
        // until the switch is cleared.
        SetPressable(requestButton, false);
        SetActive(typedArea, false);
        setBlock(true);
        // Removes the entries on screen only; OnBlockClicked empties the stored messages itself.
        DestroyAllMsgs();
    }
}

void MultiplayerController::OnBlockClicked(bool isChecked, const std::string& smileyPlayer) {
    const int popup = PopupNumber(smileyPlayer);
    const int list = ChatIndex(popup);
    if (popup < 2 || list < 0) return;
    // A reference into the list, so the assignments below change the stored status that
    // EnableDisableCustomMsgBtns then reads.
    std::string& status = requestStatus[list];
    if (isChecked) {
        status = "blocked";
        // Blocking forgets the conversation, so unblocking later starts with an empty history.
        userMsgs[list].clear();
    } else if (status == "blocked") {
        // Only a block is lifted; an accepted or rejected status survives an unchecked switch. The
        // empty status calls for a new request before typing is possible again.
        status = "";
    }
    EnableDisableCustomMsgBtns(list);
    OpenSmileyPanel(smileyPlayer);
}

// ---- typed messages ---------------------------------------------------------------------

void MultiplayerController::SendCustomMessage(const std::string& customMessagePlayerNum) {
    const int popup = PopupNumber(customMessagePlayerNum);
    const int list = ChatIndex(popup);
    if (_messageInputField == nullptr || list < 0 || requestStatus[list] != "accepted") return;
    // Cut before it is stored and sent, so both histories hold the same text.
    const std::string text = ui::utf8::Prefix(_messageInputField->text(), kMaxTypedLength);
    if (text.empty()) return;
    _messageInputField->SetText("");
    // The prefix records who wrote the entry. SetMsgsInHistory picks the box by it and strips it
    // again, so "me:" and "op:" must keep the same length.
    userMsgs[list].push_back("me:" + text);
    SetMsgsInHistory(list);
    ShowOwnBalance();
    // A bot's seat has no device to send to, so the message only stays in this history.
    if (IsBotSeat(popup)) return;
    online::RoomsClient().Rpc(kViewId, "SendTypedMessage", rooms::RpcTarget::Player(GetPhotonIdByPoupupNum(customMessagePlayerNum)),
                              {engine::Value(text)});
}

void MultiplayerController::SendTypedMessage(const std::string& _userMsg, int sender) {
    const int popup = PopupOfSender(sender);
    const int list = ChatIndex(popup);
    // The seat must be accepted on this device, whatever the sender's own status says. Messages
    // from the others are dropped without a sound.
    if (popup < 2 || list < 0 || requestStatus[list] != "accepted") return;
    userMsgs[list].push_back("op:" + ui::utf8::Prefix(_userMsg, kMaxTypedLength));
    if (AudioController::_instance != nullptr) AudioController::_instance->PlayChatReceivedSound();
    // An open panel shows one seat only. The history is rebuilt if that seat is the sender's;
    // otherwise the sender's mark blinks until it is switched off.
    if (SmileysPanel != nullptr && SmileysPanel->activeSelf() && smileyPlayerNum == std::to_string(popup))
        SetMsgsInHistory(list);
    else
        BlinkMark(popup, true);
}

void MultiplayerController::BlinkMark(int popup, bool on) {
    GameObject* mark = Child(chatReceived, "Bubble" + std::to_string(popup));
    ui::Image* image = match::ImageOf(mark);
    if (image == nullptr) return;
    // The blink loops without end, so an older one must be stopped first, both to start afresh
    // from transparent and to switch the mark off.
    tween::Kill(*image);
    image->color.a = 0;
    mark->SetActive(on);
    if (on) tween::Fade(*image, 1.f, 0.5f).SetLoops(-1, tween::LoopType::Yoyo);
}

// ---- the history ------------------------------------------------------------------------

void MultiplayerController::SetMsgsInHistory(int _playerIndex) {
    // Comes before the checks, so an index outside the list leaves the history empty and not
    // filled with another seat's messages.
    DestroyAllMsgs();
    if (_playerIndex < 0 || _playerIndex >= static_cast<int>(userMsgs.size()) || messageHistoryParent == nullptr ||
        _myMsgBox == nullptr || _opMsgBox == nullptr)
        return;
    int own = 0, other = 0;
    for (const std::string& stored : userMsgs[_playerIndex]) {
        // Searching backwards from position 0 can match only at the start, so "me:" later in a
        // text does not count.
        const bool mine = stored.rfind("me:", 0) == 0;
        GameObject* entry = engine::Instantiate(mine ? *_myMsgBox : *_opMsgBox, messageHistoryParent);
        // Each side has its own count: own, other, own become myStripe1, opStripe1 and myStripe2.
        entry->SetName(mine ? "myStripe" + std::to_string(++own) : "opStripe" + std::to_string(++other));
        entry->SetActive(true);
        GameObject* name = Child(entry, "playerName");
        // An own entry takes its label from a localised term and not from the player list.
        if (mine && name != nullptr)
            name->AddComponent<sdk::Localize>()->SetTerm("You");
        else
            SetText(name, playerList[_playerIndex].NAME);
        // Drops the three characters of the prefix; the same three in the message itself stay, so
        // "me:me:hi" shows "me:hi".
        SetText(Child(entry, "message"), stored.substr(3));
        entry->transform().localScale = {1, 1, 1};
    }
    if (auto* expander = messageHistoryParent->GetComponent<ScrollExpander>()) expander->Invoke("ResizeGrid", 0.5f);
}

void MultiplayerController::DestroyAllMsgs() {
    if (messageHistoryParent == nullptr) return;
    // Off the list at once, so that a history built in the same frame stands alone.
    while (messageHistoryParent->childCount() > 0) {
        GameObject* entry = messageHistoryParent->GetChild(0);
        // Detaching also ends the loop: an entry still attached while it waits to be destroyed
        // would keep the child count above zero.
        entry->SetParent(nullptr, false);
        engine::Destroy(entry);
    }
}
