/*
 * Lays out the leaderboard as a form whose results start as blank labels, to be filled through
 * LeaderBoardData. Build makes the card, calls Stripe for each row, and makes the player's own
 * line from the same Value and Player helpers, so both kinds of line have like-named parts.
 * Headings, rows and own line share the column constants and are centred at x 0, which keeps the
 * columns aligned. The data component is attached once the card is complete, and the panel is
 * parked last.
 */
#include "scenes/LeaderboardPanel.h"

#include <string>

#include "account/LeaderBoardData.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

constexpr float kRowWidth = 860;
constexpr float kRowHeight = 96;
// 104 less the row height of 96 leaves 8 between rows. Row n sits at 470 - 104 * (n - 1), so row
// 10 is at -466 with its lower edge at -514, inside the container, which reaches 520 each way.
constexpr float kRowStep = 104;
constexpr float kFirstRowY = 470;
constexpr float kWinX = 230, kLoseX = 360;
const Color kStripe = Color::FromBytes(232, 236, 244);
const Color kGold = Color::FromBytes(255, 196, 40);
const Color kFrame = Color::FromBytes(150, 164, 196);

ui::Text* Value(GameObject* row, const char* column, float x, Color color) {
    // The label is a child called "value" in a cell named after the column, so a line's wins are
    // found at win/value and its losses at lose/value.
    GameObject* cell = SceneKit::Make(column, row, {x, 0}, {120, kRowHeight});
    return SceneKit::Label(cell, "value", "", 40, {}, {120, kRowHeight}, color);
}

// The player's picture in a round frame, with the name beside it when `name`.
void Player(GameObject* row, float x, bool name, Color color) {
    // Children are placed relative to the group: with the group at -110, the frame lands at -280
    // in the row and the name spans -220 to 120, clear of the win cell that starts at 170.
    GameObject* group = SceneKit::Make("name", row, {x, 0}, {440, kRowHeight});
    GameObject* frame = SceneKit::Make("frame", group, {-170, 0}, {80, 80});
    // A tinted ring, so that the white no-photo picture stands out.
    SceneKit::Picture(frame, "Circle", kFrame);
    SceneKit::Picture(SceneKit::Make("img", frame, {}, {70, 70}), "Icon_User");
    if (!name) return;
    ui::Text* label = SceneKit::Label(group, "pName", "", 36, {60, 0}, {340, kRowHeight}, color);
    label->alignment = ui::TextAnchor::MiddleLeft;
}

GameObject* Stripe(GameObject* container, int number) {
    GameObject* stripe = SceneKit::Make("lbStripe" + std::to_string(number), container,
                                        {0, kFirstRowY - kRowStep * static_cast<float>(number - 1)},
                                        {kRowWidth, kRowHeight});
    SceneKit::Picture(stripe, "Panel", kStripe);
    // Reaches 8 past the row on each side, exactly the gap to the next one. It is made before the
    // labels, so when switched on it covers the stripe's picture but not the text.
    GameObject* highlighter = SceneKit::Make("highlighter", stripe, {}, {kRowWidth + 16, kRowHeight + 16});
    SceneKit::Picture(highlighter, "Highlighter", kGold);
    highlighter->SetActive(false);
    SceneKit::Label(stripe, "Number", std::to_string(number), 40, {-375, 0}, {80, kRowHeight}, SceneKit::kInk);
    Player(stripe, -110, true, SceneKit::kInk);
    Value(stripe, "win", kWinX, SceneKit::kInk);
    Value(stripe, "lose", kLoseX, SceneKit::kInk);
    return stripe;
}

}  // namespace

GameObject* LeaderboardPanel::Build(GameObject* canvas) {
    GameObject* panel = SceneKit::Layer("LeaderboardScreen", canvas, true);
    GameObject* card = SceneKit::Make("LbObject", panel, {0, -20}, {940, 1560});
    SceneKit::Picture(card, "Panel");
    SceneKit::Label(card, "Title", "LEADERBOARD", 60, {0, 690}, {700, 100}, SceneKit::kInk);
    GameObject* close = board::MakeIconButton("BackButton", card, {400, 710}, "Red", "Icon_Close", 100);
    close->GetComponent<ui::Button>()->onClick.AddListener([] {
        if (IntroController::_instance != nullptr) IntroController::_instance->HideLeaderboardScreen();
    });
    GameObject* share = board::MakeIconButton("ShareButton", card, {-400, 710}, "Green", "Icon_Share", 100);
    share->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnShareGamesClicked, "lb"));
    GameObject* header = SceneKit::Make("Columns", card, {0, 585}, {kRowWidth, 60});
    SceneKit::Label(header, "PlayerColumn", "PLAYER", 30, {-150, 0}, {300, 60}, SceneKit::kInk);
    SceneKit::Label(header, "WinColumn", "WINS", 30, {kWinX, 0}, {160, 60}, SceneKit::kInk);
    SceneKit::Label(header, "LoseColumn", "LOSSES", 30, {kLoseX, 0}, {160, 60}, SceneKit::kInk);

    GameObject* container = SceneKit::Make("lbContainer", card, {}, {kRowWidth, 1040});
    for (int i = 1; i <= LeaderBoardData::kStripes; ++i) Stripe(container, i);

    GameObject* you = SceneKit::Make("you", card, {0, -650}, {kRowWidth, 120});
    SceneKit::Picture(you, "Panel_Dark");
    GameObject* rank = SceneKit::Make("rank", you, {-375, 0}, {100, 120});
    SceneKit::Label(rank, "value", "", 40, {}, {100, 120}, kGold);
    // No name label is made here; the fixed "YOU" below takes its place.
    Player(you, -110, false, Color::White());
    SceneKit::Label(you, "Label", "YOU", 40, {-50, 0}, {200, 120});
    Value(you, "win", kWinX, Color::White());
    Value(you, "lose", kLoseX, Color::White());

    panel->AddComponent<LeaderBoardData>()->LB = card;
    // Parked in two ways, so opening the panel takes both activating it and raising its scale from
    // 0.
    panel->transform().localScale = {0, 0, 0};
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
