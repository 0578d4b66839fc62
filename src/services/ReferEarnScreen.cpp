/*
 * Fills the invite-and-earn screen from the texts and counts held by ThirdPartyController and the
 * own code in GameObj. RefreshReferScreen does this in one pass; RefreshWhileInIntro reaches it
 * through _instance, which Awake sets and OnDestroy clears. Counter finds the nodes of the
 * referral count by path, and the Set helpers accept a null object, so a scene that lacks a node
 * loses just that part of the screen.
 */
#include "services/ReferEarnScreen.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/IntroController.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/InviteChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LetterCase.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace {

// Goes character by character instead of byte by byte; a sequence that does not decode is copied
// unchanged, so no text is lost.
std::string Capitals(std::string_view text) {
    std::string out;
    ui::utf8::ForEachCharacter(text, [&out](std::string_view character) {
        const char32_t code = ui::letters::Decode(character);
        if (code == ui::letters::kInvalid)
            out += character;
        else
            ui::letters::Append(out, ui::letters::ToUpper(code));
    });
    return out;
}

void SetText(engine::GameObject* object, const std::string& text) {
    // Without a child named "text", the label is looked for on the object itself.
    engine::GameObject* child = object != nullptr ? object->Find("text") : nullptr;
    if (child == nullptr) child = object;
    if (auto* label = child != nullptr ? child->GetComponent<ui::Text>() : nullptr) label->text = text;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetInteractable(engine::GameObject* object, bool interactable) {
    if (auto* button = object != nullptr ? object->GetComponent<ui::Button>() : nullptr)
        button->interactable = interactable;
}

}  // namespace

void ReferEarnScreen::Awake() { _instance = this; }

void ReferEarnScreen::OnDestroy() {
    // Another screen may have taken _instance in the meantime; clearing it without this test would
    // cut that one off.
    if (_instance == this) _instance = nullptr;
}

engine::GameObject* ReferEarnScreen::Counter(const char* path) const {
    engine::GameObject* container = referralCountObj != nullptr ? referralCountObj->Find("Container") : nullptr;
    return container != nullptr ? container->Find(path) : nullptr;
}

void ReferEarnScreen::RefreshReferScreen() {
    const ThirdPartyController* r = ThirdPartyController::_instance;
    // Leaving here also skips OnRefreshEnd below, so a call that comes too early leaves a running
    // refresh indicator on.
    if (r == nullptr || !r->isReferJSONFetched || !r->isReferValuesFetched) return;
    const std::string& code = GameObj::MY_REFER_CODE;
    if (gameName != nullptr) gameName->text = Capitals(r->gameName);
    SetText(offerValidity, r->offerValidityText1);
    SetText(offerDetails, r->offerDetailsText1);
    SetText(offerInstructions, r->offerHowText1 + "\"" + code + "\"\n" + r->offerHowText2_1 + " \"" + code + "\" " +
                                   r->offerHowText2_2 + "\n" + r->offerHowText3);
    std::string terms;
    // The blank line goes in front of a term only once some text has been collected, so the terms
    // never start with a gap.
    for (const std::string* term : {&r->termsText1, &r->termsText2, &r->termsText3, &r->termsText4, &r->termsText5,
                                    &r->termsText6, &r->termsText7, &r->termsText8})
        terms += (terms.empty() ? "" : "\n\n") + *term;
    SetText(offerTNC, terms);

    const double count = r->totalRedeemableCount;
    const std::string countText = InviteChecker::CountText(count);
    SetText(Counter("count"), countText);
    OnRefreshEnd();
    SetText(Counter("MSG/line1"), countText + (count == 1 ? " FRIEND HAVE INSTALLED" : " FRIENDS HAVE INSTALLED"));
    // With a step of 5, a count of 4 shows the closed box and a disabled button, while 5 opens the
    // box, enables the button and shows the congratulation.
    const bool redeemable = count >= kRedeemStep;
    if (Utility::_obj != nullptr)
        if (auto* image = Counter("img") != nullptr ? Counter("img")->GetComponent<ui::Image>() : nullptr)
            image->sprite = redeemable ? Utility::_obj->giftBoxOpen : Utility::_obj->giftBoxClose;
    SetInteractable(Counter("RedeemNow"), redeemable);
    SetActive(Counter("congratsMSG"), redeemable);
}

void ReferEarnScreen::RefreshWhileInIntro() {
    // In the intro, the screen and the invite button are refreshed independently, so either may be
    // absent.
    if (engine::SceneManager::GetActiveSceneName() != "IntroScreen") return;
    if (_instance != nullptr) _instance->RefreshReferScreen();
    if (IntroController::_instance != nullptr) IntroController::_instance->ShowHideInviteBtn();
}

void ReferEarnScreen::OnRefreshClicked() {
    SetActive(Counter("refreshBlur"), true);
    SetInteractable(Counter("RefreshCount"), false);
}

void ReferEarnScreen::OnRefreshEnd() {
    SetActive(Counter("refreshBlur"), false);
    SetInteractable(Counter("RefreshCount"), true);
}
