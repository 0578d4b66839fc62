/*
 * Builds a hidden panel that scrolls a column of game rows, and gives the intro controller the two
 * objects it needs to run it: the panel itself and a row template. The list is left empty; just
 * its layout is set up, so rows put under it are stacked and scrolled without being placed one by
 * one. Closing goes back through the controller's current instance.
 */
#include "scenes/MoreGamesPanel.h"

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "frontend/MenuPopup.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

constexpr Vector2 kCard{860, 1300};
constexpr Vector2 kRow{760, 170};
// The window is 20 wider than a row, and set 60 below the card's centre it runs from 440 down to
// -560, clear of the title, which ends at 510.
constexpr Vector2 kList{780, 1000};

// A row: the whole of it is the button, the game's icon at its left and its name beside.
GameObject* RowTemplate(GameObject* parent) {
    GameObject* row = SceneKit::Make("MoreGameStripe", parent, {}, kRow);
    GameObject* button = SceneKit::Make("btn", row, {}, kRow);
    SceneKit::Picture(button, "Panel", engine::Color::FromBytes(232, 236, 244));
    button->AddComponent<ui::Button>();
    GameObject* icon = SceneKit::Make("gameIcon", button, {-280, 0}, {130, 130});
    SceneKit::Picture(icon, "Board")->raycastTarget = false;
    ui::Text* title = SceneKit::Label(button, "title", "", 44, {90, 0}, {520, 130}, SceneKit::kInk);
    title->alignment = ui::TextAnchor::MiddleLeft;
    SceneKit::Picture(SceneKit::Make("play", button, {320, 0}, {70, 70}), "Icon_Play", SceneKit::kInk)->raycastTarget =
        false;
    row->SetActive(false);
    return row;
}

}  // namespace

void MoreGamesPanel::Build(GameObject* canvas, IntroController& intro) {
    GameObject* panel = SceneKit::Layer("MoreGamesScreen", canvas, true);
    GameObject* view = SceneKit::Make("ScrollView", panel, {}, kCard);
    SceneKit::Picture(view, "Panel");
    SceneKit::Label(view, "Title", "MORE GAMES", 60, {0, kCard.y / 2 - 90}, {640, 100}, SceneKit::kInk);
    GameObject* close = board::MakeIconButton("BackButton", view, {kCard.x / 2 - 70, kCard.y / 2 - 70}, "Red",
                                              "Icon_Close", 100);
    // The instance is looked up at the press, not captured, so a press while there is no
    // controller does nothing.
    close->GetComponent<ui::Button>()->onClick.AddListener([] {
        if (IntroController::_instance != nullptr) IntroController::_instance->HideMoreGamesList();
    });

    GameObject* viewport = SceneKit::Make("Viewport", view, {0, -60}, kList);
    viewport->AddComponent<ui::RectMask2D>();
    GameObject* list = SceneKit::Make("MoreGameList", viewport, {}, kList);
    // Rows hang from the top of the list, however many there are.
    list->transform().anchorMin = list->transform().anchorMax = list->transform().pivot = {0.5f, 1};
    list->transform().anchoredPosition = {0, 0};
    // The height follows the rows: five take 5 * 170 + 4 * 24 = 946 and fit the window's 1000, six
    // take 1140 and have to scroll.
    list->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* grid = list->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = kRow;
    grid->spacing = {0, 24};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = &viewport->transform();
    scroll->content = &list->transform();

    // Hung on the panel and not on the list, so the grid gives the template no cell.
    intro.moreGameStripe = RowTemplate(panel);
    intro.moreGameScreen = panel;
    view->transform().localScale = {0, 0, 0};
    MenuPopup::Park(*panel);
}

}  // namespace scenes
