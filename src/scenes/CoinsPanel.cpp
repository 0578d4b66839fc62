/*
 * Builds two object trees: a card that lists ways to earn coins with an invite under the list, and
 * a popup that announces a reward. In the card, the list's frame hangs from the top and the invite
 * from the frame's bottom, so the frame's height decides where the invite sits. Presses on the
 * card go to ButtonController handlers, while the popup's OK button runs the function its caller
 * passes in. The card is returned as built, the popup already switched off.
 */
#include "scenes/CoinsPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "frontend/MoreCoinsScreenController.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

// The rows are laid out in the panel's own units, drawn this much larger.
constexpr float kRowScale = 1.5f;
// Drawn at kRowScale this is 520 * 1.5 = 780 units, which leaves 40 on either side of the 860 wide
// card.
constexpr float kRowWidth = 520;

// Takes no raycasts, so a press on an icon that lies over a button still reaches the button.
void Icon(GameObject* parent, const std::string& sprite, Vector2 at, float size) {
    SceneKit::Picture(SceneKit::Make("Icon", parent, at, {size, size}), sprite)->raycastTarget = false;
}

// A row of the list: a pill a little shorter than its slot, so that rows stand apart.
GameObject* Row(GameObject* options, const std::string& name, const std::string& sprite, const std::string& icon,
                const std::string& label, std::function<void()> press) {
    // The position stays zero because the column of BuyOptions places the row; only the height
    // counts for the stacking.
    GameObject* row = SceneKit::Make(name, options, {}, {kRowWidth, MoreCoinsScreenController::kRowHeight});
    SceneKit::Button("Button", row, {}, {kRowWidth, MoreCoinsScreenController::kRowHeight - 10}, sprite, "",
                     std::move(press));
    // The middle lies at -520 / 2 + 44 = -216, so the 40 wide icon starts 24 units inside the
    // pill's left end and clears the label, which begins at -170.
    Icon(row, icon, {-kRowWidth / 2 + 44, 2}, 40);
    SceneKit::Label(row, "Label", label, 28, {20, 2}, {380, 60});
    return row;
}

}  // namespace

GameObject* CoinsPanel::Build(GameObject* parent) {
    GameObject* panel = SceneKit::Layer("MoreCoinsScreen", parent, true);
    // The controller sizes the card to its shown rows; all above them hangs from its top.
    GameObject* card = SceneKit::Make("Card", panel, {}, {860, 900});
    SceneKit::Picture(card, "Panel");
    SceneKit::Label(card, "Title", "FREE COINS", 60, {0, -90}, {700, 100}, SceneKit::kInk);
    Icon(SceneKit::Make("Coins", card, {0, -220}, {140, 140}), "Icon_Coin", {}, 140);
    GameObject* back = SceneKit::Button("BackButton", card, {360, -60}, {100, 100}, "Button_Round_Red", "",
                                       Handler(&ButtonController::OnMoreCoinsBackClicked));
    Icon(back, "Icon_Close", {0, 3}, 50);

    // A point without size: it only carries the scale, so what hangs under it is placed in row
    // units.
    GameObject* space = SceneKit::Make("Space", card, {0, -330}, {0, 0});
    space->transform().localScale = {kRowScale, kRowScale, 1};
    // Turns the offsets above into distances from the card's top edge, which keeps them right when
    // the card's height changes. It reaches only children that exist by now; one added to the card
    // later would still hang from the middle.
    for (GameObject* top : card->children()) top->transform().anchorMin = top->transform().anchorMax = {0.5f, 1};
    // The list grows down from its top as rows show.
    GameObject* frame = SceneKit::Make("Frame", space, {}, {kRowWidth, 0});
    frame->transform().pivot = {0.5f, 1};
    GameObject* options = SceneKit::Make("BuyOptions", frame);
    options->transform().StretchToParent();
    auto* column = options->AddComponent<ui::VerticalLayoutGroup>();
    column->childAlignment = ui::TextAnchor::UpperCenter;
    Row(options, "option9", "Button_Green", "Icon_Play", "WATCH A VIDEO", Handler(&ButtonController::OnVideoAdClicked));
    Row(options, "option8", "Button_Blue", "Icon_Plus", "INSTALL APPS", Handler(&ButtonController::OnAppInstallClicked));

    // Under the last shown row.
    GameObject* invite = SceneKit::Make("InviteOption", frame, {0, -60}, {kRowWidth, 100});
    // Hung from the frame's bottom edge, the invite moves down as the frame grows. Its middle is
    // 60 below that edge and its half height 50, so a gap of 10 row units stays, 15 as drawn.
    invite->transform().anchorMin = invite->transform().anchorMax = {0.5f, 0};
    SceneKit::Button("Button", invite, {0, 0}, {kRowWidth, 96}, "Button_Orange", "", Handler(&ButtonController::OnAppInvite));
    Icon(invite, "Icon_User", {-kRowWidth / 2 + 44, 12}, 40);
    SceneKit::Label(invite, "Label", "INVITE FRIENDS", 28, {-20, 14}, {300, 50});
    Icon(SceneKit::Make("Coin", invite, {170, 14}, {30, 30}), "Icon_Coin", {}, 30);
    SceneKit::Label(invite, "coinsText", "", 28, {215, 14}, {80, 50});
    SceneKit::Label(invite, "coinsTextLabel", "FRIENDS", 20, {30, -24}, {200, 36});
    SceneKit::Label(invite, "coinsText1", "", 20, {-60, -24}, {60, 36});
    // Added last, when the named children stand. The list is assigned after AddComponent returns,
    // so code that runs during the adding still finds it without the invite.
    panel->AddComponent<MoreCoinsScreenController>()->fbRelatedObjects = {invite};
    return panel;
}

// The amounts in "coinsText" and "nextCoins" start empty and must be set before the popup is
// shown, or its captions stand without numbers.
GameObject* CoinsPanel::BuildRewardPopup(GameObject* parent, const std::string& name, std::function<void()> close) {
    GameObject* popup = SceneKit::Layer(name, parent, true);
    GameObject* inner = SceneKit::Make("Panel", popup, {}, {760, 700});
    SceneKit::Picture(inner, "Panel");
    SceneKit::Label(inner, "Title", "CONGRATULATIONS", 54, {0, 260}, {700, 90}, SceneKit::kInk);
    Icon(SceneKit::Make("Coins", inner, {-120, 100}, {130, 130}), "Icon_Coin", {}, 130);
    SceneKit::Label(inner, "coinsText", "", 80, {60, 100}, {280, 110}, SceneKit::kInk);
    SceneKit::Label(inner, "Received", "COINS RECEIVED", 36, {0, -10}, {600, 60}, SceneKit::kInk);
    SceneKit::Label(inner, "NextLabel", "NEXT VIDEO", 32, {-80, -100}, {300, 56}, SceneKit::kInk);
    SceneKit::Label(inner, "nextCoins", "", 36, {110, -100}, {160, 56}, SceneKit::kInk);
    SceneKit::Button("OkButton", inner, {0, -250}, {260, 110}, "Button_Green", "OK", std::move(close));
    popup->SetActive(false);
    return popup;
}

}  // namespace scenes
