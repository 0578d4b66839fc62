// The player panel of an opponent's seat and the smileys thrown at it: the
// panel opens pointing at the seat, a paid smiley flies from the thrower's
// seat to the chosen one on every device, plays and disappears.

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "frontend/TextNumber.h"
#include "match/BoardHelpers.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "online/SmileyAnimationController.h"
#include "prefs/PlayerPrefs.h"
#include "rooms/Client.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using match::Child;
using match::SetActive;

namespace {

// The limit holds for one direction between two seats, because each ordered pair has its own
// parent object: smileys from seat 1 to seat 2 do not count against those from 2 to 1.
constexpr int kSmileysPerPair = 5;
constexpr float kPanelTween = 0.25f;
constexpr float kFlight = 1;

// The smiley's size by its number; numbers without art of their own keep theirs.
float SmileyScale(int smileyNum) {
    switch (smileyNum) {
        case 3: return 3.f;
        case 9: return 2.5f;
        case 7:
        case 17: return 1.5f;
        default: return 1.f;
    }
}

struct BoxLayout {
    Vector2 pivot, position, arrow;
};

// Text that does not parse becomes 0, which SendSmiley's range check on the smiley number turns
// away like any other number below 1.
int PopupNumber(const std::string& text) { return TextNumber::Parse(text).value_or(0); }

}  // namespace

// The stored value works in reverse: 0 shows the buttons and any other number hides them.
void MultiplayerController::SmileysBtnVisibility() {
    SetActive(smileysBtns, prefs::PlayerPrefs::GetInt("IsSmileys") == 0);
}

// CloseSmileyPanel empties smileyPlayerNum as it starts, so this turns false at once.
// OpenSmileyPanel does not fill it: the seat must be stored there separately before a throw can go
// through.
bool MultiplayerController::PanelSettled() const {
    return SmileysPanel != nullptr && SmileysPanel->activeSelf() && !isTweening && !smileyPlayerNum.empty();
}

void MultiplayerController::OpenSmileyPanel(const std::string& smileyPlayer) {
    if (isTweening || _smileysBox == nullptr) return;
    isTweening = true;
    Invoke("ResetIsTweening", 1.f);
    const int popup = PopupNumber(smileyPlayer);
    const int list = GetListIdByPopupNumber(popup);
    // The bounds tests come first, so a seat without an entry in requestStatus counts as not
    // accepted instead of being read outside the vector.
    const bool accepted = list >= 0 && list < static_cast<int>(requestStatus.size()) && requestStatus[list] == "accepted";
    // A number other than 2, 3 or 4 keeps the zeros. For seat 4 an accepted request moves the box
    // from y -240 to -80 and the arrow from -180 to -370.
    BoxLayout at{};
    if (popup == 2) at = {{0.5f, 1}, {0, 260}, {-190, 180}};
    if (popup == 3) at = {{0.5f, 1}, {0, 260}, {190, 180}};
    if (popup == 4) at = accepted ? BoxLayout{{0.5f, 0}, {0, -80}, {190, -370}} : BoxLayout{{0.5f, 0}, {0, -240}, {190, -180}};
    engine::RectTransform& box = _smileysBox->transform();
    box.pivot = at.pivot;
    box.anchoredPosition = at.position;
    // Flattened before the panel is activated, so that the tween to full scale unfolds the box;
    // closing brings it back to zero height.
    box.localScale.y = 0;
    if (GameObject* arrow = Child(_smileysBox, "Frame/arrow")) arrow->transform().anchoredPosition = at.arrow;
    EnableDisableCustomMsgBtns(list);
    BlinkMark(popup, false);
    SmileysPanel->SetActive(true);
    tween::Scale(*_smileysBox, engine::Vector3{1, 1, 1}, kPanelTween).SetEase(tween::Ease::OutBack).OnComplete([this] {
        GameObj::screenName = "SmileyPanelScreen";
        isTweening = false;
    });
    SetMsgsInHistory(list);
}

void MultiplayerController::CloseSmileyPanel() {
    if (isTweening || _smileysBox == nullptr) return;
    isTweening = true;
    smileyPlayerNum = "";
    Invoke("ResetIsTweening", 1.f);
    // The messages and the panel stay until the box has shrunk, because removing them earlier
    // would blank it during the tween.
    tween::Scale(*_smileysBox, engine::Vector3{1, 0, 1}, kPanelTween).SetEase(tween::Ease::InBack).OnComplete([this] {
        isTweening = false;
        DestroyAllMsgs();
        SetActive(SmileysPanel, false);
        GameObj::screenName = isWinner ? "GameoverScreen" : "LudoScreen";
    });
}

void MultiplayerController::SendSmiley(const std::string& smileyNum) {
    // One throw a press: the panel starts closing at once and takes no press meanwhile.
    if (!PanelSettled()) return;
    const int n = PopupNumber(smileyNum);
    const int popup = PopupNumber(smileyPlayerNum);
    // Tested before the payment, so a number without a smiley or a seat that Reachable refuses
    // costs nothing and just closes the panel.
    if (n < 1 || n > static_cast<int>(_smileyObjects.size()) || !Reachable(popup)) {
        CloseSmileyPanel();
        return;
    }
    if (!PayFromPanel(kSmileyCost)) return;
    // Must be read before CloseSmileyPanel empties smileyPlayerNum. The actor number is sent
    // instead of the seat number, and each device looks up the seat for itself.
    const int receiver = GetPhotonIdByPoupupNum(smileyPlayerNum);
    online::RoomsClient().Rpc(kViewId, "SmileyMessage", rooms::RpcTarget::Others(),
                              {engine::Value(static_cast<std::int32_t>(n)), engine::Value(static_cast<std::int32_t>(receiver))});
    // The message goes to the other devices only, so the thrower starts its own copy here.
    StartCoroutine(ShowSmileyAnimation(Me(), receiver, n, 0.5f));
    CloseSmileyPanel();
    ShowOwnBalance();
}

// Checks the numbers again, since SendSmiley's tests ran on another device. A lookup result of 0
// counts as no seat, and a smiley from a seat to itself is dropped because that pair has no
// parent.
void MultiplayerController::SmileyMessage(int smileyNum, int destinationID, int sender) {
    const int from = PopupOfSender(sender), to = PopupOfSender(destinationID);
    if (from == 0 || to == 0 || from == to || smileyNum < 1 || smileyNum > static_cast<int>(_smileyObjects.size())) {
        engine::LogWarning("smiley ", smileyNum, " from actor ", sender, " at actor ", destinationID, " dropped");
        return;
    }
    StartCoroutine(ShowSmileyAnimation(sender, destinationID, smileyNum, 0.5f));
}

GameObject* MultiplayerController::SmileyParent(int sender, int receiver) const {
    GameObject* const pairs[4][4] = {
        {nullptr, _smileyObjectParent12, _smileyObjectParent13, _smileyObjectParent14},
        {_smileyObjectParent21, nullptr, _smileyObjectParent23, _smileyObjectParent24},
        {_smileyObjectParent31, _smileyObjectParent32, nullptr, _smileyObjectParent34},
        {_smileyObjectParent41, _smileyObjectParent42, _smileyObjectParent43, nullptr}};
    // Guards the table index, which is the seat number less one: sender 2 and receiver 4 read
    // pairs[1][3], the parent 24, while a 0 would read before the table.
    if (sender < 1 || sender > 4 || receiver < 1 || receiver > 4) return nullptr;
    return pairs[sender - 1][receiver - 1];
}

// Seats and parent are settled before the wait. With a delay of 0.5 and a flight of 1, the smiley
// lands and plays about 1.5 seconds after the start.
engine::Routine MultiplayerController::ShowSmileyAnimation(int senderID, int receiverID, int smileyNum, float delay) {
    const int from = GetPopupIndexByPhotonId(senderID), to = GetPopupIndexByPhotonId(receiverID);
    GameObject* parent = SmileyParent(from, to);
    if (parent == nullptr) co_return;
    co_await engine::WaitForSeconds(delay);
    DoAnimateSmiley(smileyNum, parent, from, to);
}

// Both seats index _smileyLocations without a check here; ShowSmileyAnimation keeps them within 1
// to 4 by stopping when SmileyParent gives null.
void MultiplayerController::DoAnimateSmiley(int smileyNum, GameObject* smileyParent, int _senderPopup, int _receiverPopup) {
    if (smileyNum < 1 || smileyNum > static_cast<int>(_smileyObjects.size()) || _smileyObjects[smileyNum - 1] == nullptr)
        return;
    // Counted when the smiley is made, so that quick throws also keep the pair's number.
    std::vector<GameObject*> flying;
    // Children already marked for destruction are still listed under the parent, so counting them
    // would remove a live smiley too soon. With five live ones, the first goes before the sixth is
    // made.
    for (int c = 0; c < smileyParent->childCount(); ++c)
        if (!smileyParent->GetChild(c)->isDestroyPending()) flying.push_back(smileyParent->GetChild(c));
    if (static_cast<int>(flying.size()) >= kSmileysPerPair) engine::Destroy(flying.front());
    GameObject* smiley = engine::Instantiate(*_smileyObjects[smileyNum - 1], smileyParent);
    smiley->SetName("smileyObj");
    smiley->SetActive(true);
    const float scale = SmileyScale(smileyNum);
    smiley->transform().localScale = {scale, scale, scale};
    smiley->transform().anchoredPosition = _smileyLocations[_senderPopup - 1];
    tween::AnchorPos(*smiley, _smileyLocations[_receiverPopup - 1], kFlight).OnComplete([smiley] {
        if (auto* anim = smiley->GetComponent<SmileyAnimationController>()) anim->ShowAnim();
    });
}
