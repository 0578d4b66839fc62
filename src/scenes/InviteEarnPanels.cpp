/*
 * Assembles the invite screen once as a tree of scene objects and leaves later behaviour to
 * components and button callbacks. Build makes the popup and attaches ReferEarnScreen before
 * BuildOffer runs, because the offer's text objects are stored in that component. The count, code
 * and blocked panels are then added as children of the popup, after its frame, so that they draw
 * over the offer. Presses leave by two routes: through Handler to ButtonController, or through
 * OnIntro to the IntroController that is current at that moment.
 */
#include "scenes/InviteEarnPanels.h"

#include <utility>

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "services/ReferEarnScreen.h"
#include "services/ReferralCodeValidation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

const engine::Color kAccent = engine::Color::FromBytes(225, 95, 40);
// Sized for two columns: centred at x -215 and 215, buttons 400 wide leave 30 units between them,
// from -15 to 15. Rows at y -520 and -660 also leave 30, which is 140 less the height of 110.
const Vector2 kHalfButton{400, 110};

// Turns an IntroController method into a button callback. The instance is looked up at the press,
// not when the panel is built, so no pointer to the controller is kept, and a press while there is
// none does nothing.
std::function<void()> OnIntro(void (IntroController::*step)()) {
    return [step] {
        if (IntroController::_instance != nullptr) (IntroController::_instance->*step)();
    };
}

// A round close control in the top right corner of a panel of `size`.
void CloseControl(GameObject* panel, Vector2 size, std::function<void()> close) {
    // Positions count from the panel's centre, so half the size reaches the corner and 70 and 60
    // step back inside: {980, 1560} puts the button at {420, 720}. The size is not read from the
    // panel, so callers must pass the one the panel was made with.
    GameObject* button = board::MakeIconButton("CloseButton", panel, {size.x / 2 - 70, size.y / 2 - 60}, "Red",
                                               "Icon_Close", 100);
    button->GetComponent<ui::Button>()->onClick.AddListener(std::move(close));
}

// An object of the screen with a child "text" that shows its text.
GameObject* TextBlock(GameObject* parent, const char* name, float y, Vector2 size, int fontSize,
                      engine::Color color = SceneKit::kInk) {
    // The block is returned, not its label. Code that wants the text goes through the child's
    // name, as BuildOffer does to set the alignment, so that name must stay.
    GameObject* block = SceneKit::Make(name, parent, {0, y}, size);
    SceneKit::Label(block, "text", "", fontSize, {}, size, color);
    return block;
}

GameObject* Icon(GameObject* parent, const char* name, const char* sprite, Vector2 at, float size,
                 engine::Color tint = engine::Color::White()) {
    GameObject* icon = SceneKit::Make(name, parent, at, {size, size});
    SceneKit::Picture(icon, sprite, tint);
    return icon;
}

void BuildOffer(GameObject* frame, ReferEarnScreen& screen) {
    screen.gameName = SceneKit::Label(frame, "gameName", "", 48, {0, 620}, {900, 70}, kAccent);
    screen.offerValidity = TextBlock(frame, "offerValidity", 545, {900, 60}, 34);
    screen.offerDetails = TextBlock(frame, "offerDetails", 470, {900, 70}, 44, kAccent);
    // The blocks below are stacked by hand: the instructions span y 420 to 120, the terms 100 to
    // -420, and the first buttons start at -465. Making one taller means moving its neighbours.
    screen.offerInstructions = TextBlock(frame, "offerInstructions", 270, {900, 300}, 34);
    screen.offerInstructions->Find("text")->GetComponent<ui::Text>()->alignment = ui::TextAnchor::MiddleLeft;
    screen.offerTNC = TextBlock(frame, "offerTNC", -160, {900, 520}, 28);
    screen.offerTNC->Find("text")->GetComponent<ui::Text>()->alignment = ui::TextAnchor::UpperLeft;
    SceneKit::Button("ReferralCodeButton", frame, {-215, -520}, kHalfButton, "Button_Blue", "ENTER CODE",
                     Handler(&ButtonController::OnReferralCodeClicked));
    SceneKit::Button("ReferralCountButton", frame, {215, -520}, kHalfButton, "Button_Green", "MY REFERRALS",
                     Handler(&ButtonController::OnInviteCountClicked));
    SceneKit::Button("ShareCodeButton", frame, {-215, -660}, kHalfButton, "Button_Orange", "SHARE CODE",
                     Handler(&ButtonController::OnInviteClicked));
    SceneKit::Button("TncButton", frame, {215, -660}, kHalfButton, "Button_Gray", "TERMS",
                     Handler(&ButtonController::OnInviteTncClicked));
}

// The referral count, its gift box, the redeem button and the refresh.
GameObject* BuildCountPanel(GameObject* screen) {
    GameObject* panel = SceneKit::Make("GetReferralCount", screen);
    panel->transform().StretchToParent();
    // A transparent fill still takes presses, so this sheet, behind the container but over the
    // offer, keeps a press beside the panel from reaching the offer's buttons.
    GameObject* patch = SceneKit::Make("patch", panel);
    patch->transform().StretchToParent();
    SceneKit::Fill(patch, engine::Color(0, 0, 0, 0));
    const Vector2 size{860, 980};
    GameObject* container = SceneKit::Make("Container", panel, {}, size);
    SceneKit::Picture(container, "Panel");
    SceneKit::Label(container, "Title", "MY REFERRALS", 56, {0, 400}, {760, 90}, SceneKit::kInk);
    SceneKit::Label(container, "count", "", 150, {0, 250}, {600, 180}, kAccent);
    GameObject* message = SceneKit::Make("MSG", container, {0, 120}, {800, 80});
    SceneKit::Label(message, "line1", "", 40, {}, {800, 80}, SceneKit::kInk);
    Icon(container, "img", "Gift_Closed", {0, -50}, 220);
    SceneKit::Label(container, "congratsMSG", "CONGRATULATIONS!", 48, {0, -210}, {800, 80}, kAccent);
    SceneKit::Button("RedeemNow", container, {0, -340}, {520, 120}, "Button_Green", "REDEEM NOW",
                     Handler(&ButtonController::OnRedeemClicked));
    // Top left corner, level with the close control: half of 860 by 980 gives {-370, 430} here and
    // {360, 430} there.
    GameObject* refresh = SceneKit::Button("RefreshCount", container, {-size.x / 2 + 60, size.y / 2 - 60}, {80, 80},
                                           "Icon_Restart", "", Handler(&ButtonController::OnRefreshInviteCountClicked));
    refresh->GetComponent<ui::Image>()->color = SceneKit::kInk;
    CloseControl(container, size, OnIntro(&IntroController::HideInviteCountScreen));
    // Over the panel while the counts are asked for.
    GameObject* blur = SceneKit::Make("refreshBlur", container, {}, size);
    // Made after the container's other children and just as large, so while active it also lies
    // over the refresh and close buttons. At alpha 0.85 the panel shows faintly through.
    SceneKit::Picture(blur, "Panel", engine::Color(1, 1, 1, 0.85f));
    SceneKit::Label(blur, "Text", "Loading, Please Wait", 48, {}, {760, 90}, SceneKit::kInk);
    blur->SetActive(false);
    return panel;
}

// A friend's code entered and applied, or the code applied before.
GameObject* BuildCodePanel(GameObject* screen) {
    GameObject* panel = SceneKit::Layer("RedeemReferralCode", screen, true);
    const Vector2 size{860, 720};
    GameObject* container = SceneKit::Make("Container", panel, {}, size);
    SceneKit::Picture(container, "Panel");
    SceneKit::Label(container, "Title", "REFERRAL CODE", 56, {0, 270}, {760, 90}, SceneKit::kInk);
    Icon(container, "img", "Icon_Share", {0, 150}, 120, kAccent);
    SceneKit::Label(container, "MSG", "Enter the referral code you received", 38, {0, 50}, {780, 80}, SceneKit::kInk);
    GameObject* space = SceneKit::Make("codeSpace", container, {0, -80}, {780, 320});
    GameObject* field = SceneKit::Make("code", space, {0, 20}, {640, 110});
    SceneKit::Picture(field, "Panel_Dark");
    auto* input = field->AddComponent<ui::InputField>();
    input->textComponent = SceneKit::Label(field, "Text", "", 56, {}, {600, 100});
    input->caret = SceneKit::Fill(SceneKit::Make("Caret", &input->textComponent->gameObject(), {}, {4, 70}),
                                  engine::Color::White());
    // The caret lies over the field and must not catch the presses meant for it.
    input->caret->raycastTarget = false;
    SceneKit::Label(space, "codeMSG", "Referral code applied", 38, {0, -70}, {780, 70}, SceneKit::kInk);
    GameObject* apply = SceneKit::Button("ApplyBtn", space, {0, -130}, {400, 110}, "Button_Green", "APPLY",
                                         Handler(&ButtonController::OnApplyCodeClicked));
    // Wired last because the check needs both the input and the apply button. The listeners hold a
    // bare pointer to it, which stays valid because the check and the input that owns the
    // listeners are components of the same object.
    auto* check = field->AddComponent<ReferralCodeValidation>();
    check->inputField = input;
    check->applyBtn = apply->GetComponent<ui::Button>();
    input->onValueChanged.AddListener([check](const std::string&) { check->OnInputValueChanged(); });
    input->onEndEdit.AddListener([check](const std::string&) { check->OnInputValueEnd(); });
    SceneKit::Button("InviteBtn", container, {0, -250}, {480, 110}, "Button_Blue", "SHARE MY CODE",
                     Handler(&ButtonController::OnInviteClicked));
    CloseControl(container, size, OnIntro(&IntroController::HideReferralCodeScreen));
    return panel;
}

// The content hangs from the popup's \"Frame\" child, but the whole panel is returned.
GameObject* BuildBlockedPanel(GameObject* screen) {
    GameObject* panel = SceneKit::Popup("BlockedScreen", screen, {820, 520}, "INVITE & EARN");
    GameObject* frame = panel->Find("Frame");
    Icon(frame, "Lock", "Icon_Lock", {0, 50}, 100, SceneKit::kInk);
    SceneKit::Label(frame, "message", "You've been temporarily blocked", 40, {0, -55}, {760, 80}, SceneKit::kInk);
    SceneKit::Button("OkButton", frame, {0, -170}, {300, 100}, "Button_Gray", "CLOSE",
                     OnIntro(&IntroController::HideBlockedScreen));
    return panel;
}

}  // namespace

void InviteEarnPanels::Build(GameObject* canvas, IntroController& intro) {
    GameObject* screen = SceneKit::Popup("InviteEarnScreen", canvas, {980, 1560}, "INVITE & EARN");
    GameObject* frame = screen->Find("Frame");
    auto* refer = screen->AddComponent<ReferEarnScreen>();
    BuildOffer(frame, *refer);
    CloseControl(frame, {980, 1560}, OnIntro(&IntroController::HideInviteEarnScreen));
    // Of the three panels, this one is handed to the component by pointer. The other two hang from
    // the screen under the names "RedeemReferralCode" and "BlockedScreen".
    refer->referralCountObj = BuildCountPanel(screen);
    BuildCodePanel(screen);
    BuildBlockedPanel(screen);
    // Active until the intro's first frame parks it, so that its parts wake
    // with the scene.
    intro._inviteEarnScreen = screen;
}

}  // namespace scenes
