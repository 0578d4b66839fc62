/*
 * Builds two closed screens under the canvas and hands them, with their templates, to the
 * IntroController through its pointers. The offer screen is a card with a vertical list, and its
 * hidden row template is kept outside that list. The progress panel has a reward text and a
 * sideways strip of icons, with a hidden icon template of its own. Both are put together from the
 * same helpers for icons, close buttons and scrolling lists.
 */
#include "scenes/AppInstallScreens.h"

#include "engine/GameObject.h"
#include "frontend/AppStripeDetails.h"
#include "frontend/IntroController.h"
#include "frontend/ScrollExpander.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

constexpr float kRowWidth = 800;
constexpr float kRowHeight = 150;

// A square picture that takes no press, so a tap on the icon of a close button reaches the button
// under it.
GameObject* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at, float size) {
    GameObject* icon = SceneKit::Make(name, parent, at, {size, size});
    SceneKit::Picture(icon, sprite)->raycastTarget = false;
    return icon;
}

GameObject* CloseButton(GameObject* card, Vector2 at, std::function<void()> press) {
    GameObject* close = SceneKit::Button("CloseButton", card, at, {100, 100}, "Button_Round_Red", "", std::move(press));
    Icon(close, "Icon", "Icon_Close", {0, 3}, 50);
    return close;
}

// A scrolling list whose content hangs from its top.
GameObject* List(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, bool horizontal) {
    // Three nested objects: the view carries the ScrollRect, the viewport clips with its mask, and
    // the content is what moves. The one flag picks the axis, so a list scrolls either sideways or
    // up and down.
    GameObject* view = SceneKit::Make(name, parent, at, size);
    GameObject* viewport = SceneKit::Make("Viewport", view, {}, size);
    viewport->AddComponent<ui::RectMask2D>();
    GameObject* content = SceneKit::Make("Content", viewport, {}, size);
    content->AddComponent<ScrollExpander>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->viewport = &viewport->transform();
    scroll->content = &content->transform();
    return content;
}

// One offered app: its icon, name and reward, and the install button.
GameObject* StripeTemplate(GameObject* holder) {
    GameObject* row = SceneKit::Make("AppStripe", holder, {}, {kRowWidth, kRowHeight});
    SceneKit::Picture(row, "Panel_Dark");
    // Places in the row count from its centre. The icon is at -400 + 85 = -315; the install button
    // is at 400 - 110 = 290 and, 190 wide, ends at 385, 15 inside the row's edge.
    GameObject* icon = SceneKit::Button("icon", row, {-kRowWidth / 2 + 85, 0}, {120, 120}, "Panel", "", nullptr);
    SceneKit::Make("img", icon, {}, {104, 104});
    SceneKit::Picture(icon->Find("img"), "White")->raycastTarget = false;
    GameObject* content = SceneKit::Make("content", row, {-20, 0}, {380, kRowHeight});
    SceneKit::Label(content, "title", "", 38, {0, 28}, {380, 56})->alignment = ui::TextAnchor::MiddleLeft;
    GameObject* coin = Icon(content, "coinImage", "Icon_Coin", {-170, -30}, 40);
    // The label hangs from the coin, so its x counts from the coin's centre: 120 - 100 puts its
    // left edge at 20, just where the 40 wide coin ends.
    SceneKit::Label(coin, "coins", "", 34, {120, 0}, {200, 50}, engine::Color{1.f, 0.8f, 0.2f, 1})->alignment =
        ui::TextAnchor::MiddleLeft;
    SceneKit::Button("installBtn", row, {kRowWidth / 2 - 110, 0}, {190, 90}, "Button_Green", "INSTALL", nullptr);
    row->AddComponent<AppStripeDetails>();
    row->SetActive(false);
    return row;
}

void BuildOfferScreen(GameObject* canvas, IntroController& intro) {
    GameObject* screen = SceneKit::Layer("AppInstallScreen", canvas, true);
    GameObject* listScreen = SceneKit::Make("AppListScreen", screen);
    listScreen->transform().StretchToParent();
    GameObject* card = SceneKit::Make("AppList", listScreen, {}, {900, 1300});
    SceneKit::Picture(card, "Panel");
    SceneKit::Label(card, "Title", "INSTALL APPS", 60, {0, 570}, {700, 100}, SceneKit::kInk);
    // The back key's road: the dispatcher closes the screen by its name.
    CloseButton(card, {400, 600}, Handler(&ButtonController::OnBackButtonClicked));
    SceneKit::Label(card, "Hint", "INSTALL AN APP AND GET COINS", 32, {0, 480}, {800, 60}, SceneKit::kInk);
    GameObject* rows = List(card, "ScrollView", {0, -70}, {kRowWidth + 40, 1040}, false);
    // Anchored and pivoted at the top centre, the content keeps its top edge in place when its
    // height changes and grows downwards.
    rows->transform().anchorMin = rows->transform().anchorMax = rows->transform().pivot = {0.5f, 1};
    auto* column = rows->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 20;
    column->padding.top = 10;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    intro.AppStripeParent = rows;
    // The template is a child of the screen and not of rows, so it takes no place in the column
    // and stays when the rows are cleared.
    intro.AppStripe = StripeTemplate(screen);
    // Scaled to nothing as well as inactive: activating the screen is not enough to show it, its
    // scale has to be raised too.
    screen->transform().localScale = {0, 0, 0};
    screen->SetActive(false);
    intro._appInstallScreen = screen;
}

void BuildProgressPanel(GameObject* canvas, IntroController& intro) {
    GameObject* panel = SceneKit::Layer("AppInstallProgressScreen", canvas, true);
    GameObject* frame = SceneKit::Make("Frame", panel, {}, {860, 760});
    SceneKit::Picture(frame, "Panel");
    SceneKit::Label(frame, "Title", "INSTALL & EARN", 56, {0, 300}, {700, 90}, SceneKit::kInk);
    CloseButton(frame, {380, 330}, Handler(&ButtonController::OnAppInstallBackClicked));
    Icon(frame, "Coin", "Icon_Coin", {-110, 180}, 90);
    SceneKit::Label(frame, "RewardMessage", "", 64, {60, 180}, {280, 100}, SceneKit::kInk);
    SceneKit::Label(frame, "PerApp", "COINS FOR EACH APP", 32, {0, 90}, {700, 56}, SceneKit::kInk);

    // The strip hangs from the panel, not the frame. Both are centred alike, so its span of -290
    // to 10 falls within the frame's -380 to 380.
    GameObject* icons = SceneKit::Make("appIconList", panel, {0, -140}, {760, 300});
    SceneKit::Label(icons, "installingAppText", "", 40, {0, 100}, {700, 70}, SceneKit::kInk);
    GameObject* content = List(icons, "InstallAppIconScroller", {0, -40}, {720, 140}, true);
    auto* row = content->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 20;
    // A 120 high icon leaves 10 units above and below in the 140 high strip.
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    GameObject* icon = SceneKit::Make("appInstallIcon", panel, {}, {120, 120});
    SceneKit::Picture(icon, "White")->raycastTarget = false;
    icon->SetActive(false);
    intro.appInstallIcon = icon;
    panel->transform().localScale = {0, 0, 0};
    panel->SetActive(false);
    intro._appInstallProgress = panel;
}

}  // namespace

void BuildAppInstallScreens(GameObject* canvas, IntroController& intro) {
    // The progress panel is built second, so as the later sibling it lies over the offer screen.
    BuildOfferScreen(canvas, intro);
    BuildProgressPanel(canvas, intro);
}

}  // namespace scenes
