// The intro's invite-and-earn button, screen and panels. The screen and the
// code and blocked panels come and go at once (zero-length tweens whose end
// runs the next step); the count panel fades and scales in 0.15 s.
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/InviteChecker.h"
#include "services/ReferEarnScreen.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"

namespace {

constexpr float kCountPanelTime = 0.15f;
// How opaque the patch behind the count panel becomes; the closing fades it back to 0.
constexpr float kPatchAlpha = 0.7f;

ThirdPartyController* Record() { return ThirdPartyController::_instance; }
// Until this is true, isMeBlocked and isRedeemed are not taken as the server's answer. It also
// covers a missing record, so code behind it may use Record() directly.
bool RecordIn() { return Record() != nullptr && Record()->isReferValuesFetched; }

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Takes a pointer to a member, not a string, so callers can name a text without first checking
// that GameManager exists.
void Toast(std::string GameManager::*text) {
    if (Utility::_obj != nullptr && GameManager::_obj != nullptr) Utility::_obj->ShowToastMessage(GameManager::_obj->*text);
}

// Scales `object` to `scale` in a zero-length tween and runs `then` at its end.
void AtOnce(engine::GameObject& object, float scale, std::function<void()> then) {
    tween::Scale(object, scale, 0).OnComplete(std::move(then));
}

}  // namespace

// Every condition must hold: the offer is on, its JSON has come, and both the isIndia flag and the
// country code "IN" agree. A missing record or manager hides the button.
void IntroController::ShowHideInviteBtn() {
    if (_inviteEarnBtn == nullptr) return;
    const ThirdPartyController* record = Record();
    _inviteEarnBtn->SetActive(record != nullptr && record->isInviteAndEarnOn == 1 && record->isReferJSONFetched &&
                              GameManager::_obj != nullptr && GameManager::_obj->isIndia && GameObj::COUNTRY_NAME == "IN");
}

// Puts the screen and its panels into the closed state that the openings start from, without
// tweens or callbacks.
void IntroController::ParkInviteEarnScreen() {
    if (_inviteEarnScreen == nullptr) return;
    _inviteEarnScreen->transform().localScale = {0, 0, 0};
    for (const char* panel : {"GetReferralCount", "RedeemReferralCode", "BlockedScreen"})
        SetActive(_inviteEarnScreen->Find(panel), false);
    // Starts the patch clear, so the first opening fades it in from nothing.
    if (auto* patch = _inviteEarnScreen->Find("GetReferralCount/patch")) patch->GetComponent<ui::Image>()->color.a = 0;
    if (engine::GameObject* container = _inviteEarnScreen->Find("GetReferralCount/Container")) {
        container->transform().localScale = {0, 0, 0};
        container->SetActive(false);
    }
    _inviteEarnScreen->SetActive(false);
}

void IntroController::ShowInviteEarnScreen() {
    if (_inviteEarnScreen == nullptr) return;
    if (Record() != nullptr) Record()->ShowBanner();
    // Empty while the screen changes; the callback names the screen that is really shown, which
    // may be the blocked one.
    GameObj::screenName = "";
    _inviteEarnScreen->SetActive(true);
    // The callback chooses among three cases: no record yet asks for one, a blocked player gets
    // the blocked panel, and anyone else gets the plain screen.
    AtOnce(*_inviteEarnScreen, 1, [this] {
        if (!RecordIn()) {
            // The blocked flag is not the server's yet: ask for the record.
            GameObj::screenName = "InviteEarnScreen";
            if (ReferEarnScreen::_instance != nullptr) ReferEarnScreen::_instance->OnRefreshClicked();
            if (InviteChecker::_instance != nullptr) InviteChecker::_instance->CallInviteAndEarn();
        } else if (Record()->isMeBlocked == 1) {
            // Leaves the naming to ShowBlockedScreen, which sets the name at the end of its own
            // tween.
            ShowBlockedScreen();
        } else {
            GameObj::screenName = "InviteEarnScreen";
        }
    });
}

void IntroController::HideInviteEarnScreen() {
    if (_inviteEarnScreen == nullptr) return;
    if (Record() != nullptr) Record()->HideBanner();
    GameObj::screenName = "";
    AtOnce(*_inviteEarnScreen, 0, [this] {
        // Comes before EndStartChain, so whatever follows starts with this screen already
        // inactive.
        _inviteEarnScreen->SetActive(false);
        EndStartChain();
    });
}

// Opens inside the invite screen, so that screen has to be active for the panel to be seen.
void IntroController::ShowBlockedScreen() {
    engine::GameObject* blocked = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("BlockedScreen") : nullptr;
    if (blocked == nullptr) return;
    GameObj::screenName = "";
    Toast(&GameManager::referralBlockedText);
    blocked->SetActive(true);
    AtOnce(*blocked, 1, [] { GameObj::screenName = "BlockedScreen"; });
}

void IntroController::HideBlockedScreen() {
    engine::GameObject* blocked = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("BlockedScreen") : nullptr;
    if (blocked == nullptr) return;
    AtOnce(*blocked, 0, [this, blocked] {
        blocked->SetActive(false);
        // Closing the blocked panel closes the invite screen as well, so a blocked player does not
        // land on it.
        HideInviteEarnScreen();
    });
}

// One panel serves two states. With a code applied it shows that code read-only with the invite
// button; otherwise it shows an empty, editable field with the apply button and a toast asking for
// a code.
void IntroController::ShowReferralCodeScreen() {
    engine::GameObject* panel = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("RedeemReferralCode") : nullptr;
    engine::GameObject* container = panel != nullptr ? panel->Find("Container") : nullptr;
    if (container == nullptr) return;
    GameObj::screenName = "";
    // Applied only by the server's word; before its record the panel asks
    // for a code and keeps its apply button disabled.
    const bool applied = RecordIn() && Record()->isRedeemed == 1;
    if (auto* picture = container->Find("img"))
        if (Utility::_obj != nullptr)
            picture->GetComponent<ui::Image>()->sprite =
                applied ? Utility::_obj->referralCodeRedeemed : Utility::_obj->referralCodeNotRedeemed;
    SetActive(container->Find("MSG"), !applied);
    if (engine::GameObject* code = container->Find("codeSpace/code"))
        if (auto* input = code->GetComponent<ui::InputField>()) {
            // An unapplied field is emptied at each opening, so text typed earlier does not come
            // back.
            input->SetText(applied ? Record()->redeemedCode : "");
            input->interactable = !applied;
        }
    SetActive(container->Find("codeSpace/codeMSG"), applied);
    SetActive(container->Find("codeSpace/ApplyBtn"), !applied);
    SetActive(container->Find("InviteBtn"), applied);
    if (!applied) Toast(&GameManager::enterReferralCodeText);
    // Activated after its parts are set, so the panel does not show the state of an earlier
    // opening.
    panel->SetActive(true);
    AtOnce(*panel, 1, [] { GameObj::screenName = "ReferralCodeScreen"; });
}

void IntroController::HideReferralCodeScreen() {
    engine::GameObject* panel = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("RedeemReferralCode") : nullptr;
    if (panel == nullptr) return;
    // Forgets the code held for this panel even if none was applied.
    GameObj::REFERRAL_CODE.clear();
    // The panel is only scaled to 0 and stays active; ShowReferralCodeScreen sets both the flag
    // and the scale.
    AtOnce(*panel, 0, [] { GameObj::screenName = "InviteEarnScreen"; });
}

void IntroController::ShowInviteCountScreen() {
    engine::GameObject* panel = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("GetReferralCount") : nullptr;
    engine::GameObject* container = panel != nullptr ? panel->Find("Container") : nullptr;
    if (container == nullptr) return;
    GameObj::screenName = "";
    panel->SetActive(true);
    // Set to 0 before it is activated, so the container does not flash at full size before it
    // grows.
    container->transform().localScale = {0, 0, 0};
    container->SetActive(true);
    // The patch fades on its own tween over the same 0.15 s; the name is set by the container's
    // tween alone, so a missing patch does not hold it back.
    if (auto* patch = panel->Find("patch")) tween::Fade(*patch->GetComponent<ui::Image>(), kPatchAlpha, kCountPanelTime);
    tween::Scale(*container, 1.0f, kCountPanelTime).SetEase(tween::Ease::InSine).OnComplete([] {
        GameObj::screenName = "InviteCountScreen";
    });
}

void IntroController::HideInviteCountScreen() {
    engine::GameObject* panel = _inviteEarnScreen != nullptr ? _inviteEarnScreen->Find("GetReferralCount") : nullptr;
    engine::GameObject* container = panel != nullptr ? panel->Find("Container") : nullptr;
    if (container == nullptr) return;
    GameObj::screenName = "";
    if (auto* patch = panel->Find("patch")) tween::Fade(*patch->GetComponent<ui::Image>(), 0.0f, kCountPanelTime);
    // Both objects stay active until the container has shrunk; switching them off at once would
    // hide the fade and the shrinking. The name then returns to the invite screen, which is still
    // open beneath.
    tween::Scale(*container, 0.0f, kCountPanelTime).SetEase(tween::Ease::OutSine).OnComplete([panel, container] {
        panel->SetActive(false);
        container->SetActive(false);
        GameObj::screenName = "InviteEarnScreen";
    });
}
