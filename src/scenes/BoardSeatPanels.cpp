// The seat panels: per corner a framed panel in the band above or below the
// board with the seat's token face in its icon box, its name on a plate, its
// last throws in a small column under a die, its die and its clock. Laid out
// for the bottom left corner and mirrored for the others, so each name lies
// further from the board's middle line than its icon box and each die
// between its icon box and the vertical middle line.

#include <memory>
#include <string>

#include "art/DiceArt.h"
#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "match/AnimationController.h"
#include "match/DiceCheatController.h"
#include "match/DiceController.h"
#include "match/GameController.h"
#include "media/AnimationClip.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/SceneButtons.h"
#include "scenes/LudoBoardScene.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes::board {
namespace {

constexpr Vector2 kCornerSide[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
// The panel's middle, for the bottom left corner, and its size: the band
// between the board and the screen's edge.
constexpr Vector2 kPanelCentre{-270, -675};
constexpr Vector2 kPanelSize{516, 300};
// Offsets in the panel: x towards the screen's vertical middle line, y
// towards the board.
constexpr Vector2 kIconBox{-170, 30};
constexpr float kIconBoxSize = 140;
// The name lies the rules' 50 units further out than the icon box.
constexpr Vector2 kNamePlate{117, kIconBox.y - 50 * kBoardScale};
constexpr Vector2 kNamePlateSize{265, 60};
// The last throws beside the plate, so that the column and its die fit the
// panel also when a far corner's are turned over.
constexpr Vector2 kHistory{-60, 0};
constexpr Vector2 kDie{110, 40};
constexpr Vector2 kClock{-170, -85};

// The animated die's state machine: idle, then one roll per shown colour,
// started by that colour's boolean and ending with `animationCompleted`.
std::shared_ptr<const media::AnimatorController> DiceRollController() {
    constexpr float kRollLength = 0.5f;
    auto controller = std::make_shared<media::AnimatorController>();
    controller->AddState("Idle");
    for (const std::string& colour : GameObj::COLORS) {
        const std::string state = "Roll" + colour;
        media::AnimationClip roll(state, kRollLength);
        for (int f = 0; f < art::DiceArt::kRollFrames; ++f)
            roll.frames.push_back({kRollLength * f / art::DiceArt::kRollFrames,
                                   art::Sprites::Get("DiceRoll_" + ArtColour(colour) + "_" + std::to_string(f + 1))});
        roll.events.push_back({kRollLength, "animationCompleted"});
        controller->AddParameter(colour);
        controller->AddState(state, std::make_shared<const media::AnimationClip>(std::move(roll)));
        controller->AddTransition("Idle", state, {{colour, true}});
    }
    return controller;
}

// Faces 1..6 of a shown colour.
DiceController::Faces DiceFaces(const std::string& colour) {
    DiceController::Faces faces;
    for (int v = 0; v < 6; ++v) faces[v] = art::Sprites::Get("Dice_" + ArtColour(colour) + "_" + std::to_string(v + 1));
    return faces;
}

// A corner's die: the face that shows a throw and the animated die that
// waits for the tap and rolls, both in one box.
void BuildDie(GameObject* canvas, GameController& gc, int j, Vector2 at,
              const std::shared_ptr<const media::AnimatorController>& rollController) {
    const std::string idle = "Dice_" + ArtColour(GameObj::COLORS[j - 1]) + "_6";
    GameObject* box = SceneKit::Make("DiceBox" + std::to_string(j), canvas, at, {110, 110});
    GameObject* face = SceneKit::Make("Dice", box, {}, {104, 104});
    SceneKit::Picture(face, idle);
    auto* dc = face->AddComponent<DiceController>();
    dc->blueDiceImages = DiceFaces("BLUE");
    dc->redDiceImages = DiceFaces("RED");
    dc->greenDiceImages = DiceFaces("GREEN");
    dc->yellowDiceImages = DiceFaces("YELLOW");
    GameObject* rolling = SceneKit::Make("AnimatedDice", box, {}, {104, 104});
    SceneKit::Picture(rolling, idle);
    rolling->AddComponent<media::Animator>(rollController);
    auto* roll = rolling->AddComponent<AnimationController>();
    roll->button = rolling->AddComponent<ui::Button>();
    dc->animController = rolling;
    gc.dices[j - 1] = face;
}

// The last three throws, newest on top, in a small framed column under a die.
GameObject* BuildHistory(GameObject* canvas, int j, Vector2 at) {
    GameObject* history = SceneKit::Make("History" + std::to_string(j), canvas, at, {70, 110});
    GameObject* frame = SceneKit::Make("Frame", history, {}, {70, 110});
    SceneKit::Picture(frame, "Panel");
    SceneKit::Picture(SceneKit::Make("Die", frame, {0, 80}, {40, 40}), "Dice_Plain")->raycastTarget = false;
    for (int e = 1; e <= 3; ++e)
        MakeText("text" + std::to_string(e), history, {0, static_cast<float>(2 - e) * 20 * kBoardScale}, 28, {60, 34});
    Ink(history);
    return history;
}

void BuildCorner(GameObject* canvas, GameObject* names, GameController& gc, int j,
                 const std::shared_ptr<const media::AnimatorController>& rollController) {
    const std::string k = std::to_string(j);
    const Vector2 side = kCornerSide[j - 1];
    const Vector2 centre{side.x * -kPanelCentre.x, side.y * -kPanelCentre.y};
    // Offsets of the bottom left corner's panel, mirrored for this corner.
    auto at = [&](Vector2 offset) { return Vector2{centre.x - side.x * offset.x, centre.y - side.y * offset.y}; };

    GameObject* hub = SceneKit::Make("Hub" + k, canvas, centre, kPanelSize);
    SceneKit::Picture(SceneKit::Make("Hud", hub, {}, kPanelSize), "Panel_Dark");
    const Vector2 plate = at(kNamePlate) - centre;
    SceneKit::Picture(SceneKit::Make("Plate", hub, plate, kNamePlateSize), "Panel_Header");
    SceneKit::Picture(SceneKit::Make("player", hub, at(kIconBox) - centre, {88, 88}), "Token_Blue");
    hub->SetActive(false);
    gc.bgHubs[j - 1] = hub;

    GameObject* icon = SceneKit::Make("Icon" + k, canvas, at(kIconBox), {kIconBoxSize, kIconBoxSize});
    SceneKit::Picture(icon, "Panel");
    const float face = 55 * kBoardScale;
    SceneKit::Picture(SceneKit::Make("player", icon, {}, {face, face}), "Token_Blue");
    gc.playerIcons[j - 1] = icon;

    MakeText("Player" + k + "Text", names, at(kNamePlate), 36, {kNamePlateSize.x - 10, 56});
    BuildDie(canvas, gc, j, at(kDie), rollController);
    gc.playerHistory[j - 1] = BuildHistory(canvas, j, at(kHistory));
    gc.playerTimer[j - 1] = MakeClock("Timer" + k, canvas, at(kClock), 30);
}

// The developer die's field: a typed face for the next throw.
GameObject* MakeDiceCheat(GameObject* canvas) {
    GameObject* o = SceneKit::Make("DiceCheat", canvas, {380, -895}, {160, 70});
    SceneKit::Picture(o, "Panel_Dark");
    auto* field = o->AddComponent<ui::InputField>();
    field->contentType = ui::InputField::ContentType::IntegerNumber;
    field->characterLimit = 1;
    field->textComponent = SceneKit::Label(o, "Text", "", 40, {}, {140, 60});
    auto* cheat = o->AddComponent<DiceCheatController>();
    field->onSelect.AddListener([cheat](const std::string&) { cheat->OnDiceCheatSelected(); });
    field->onDeselect.AddListener([cheat](const std::string&) { cheat->OnDiceCheatDeselected(); });
    field->onEndEdit.AddListener([cheat](const std::string&) { cheat->SetDiceValue(); });
    return o;
}

}  // namespace

void BuildSeatPanels(GameObject* canvas, GameController& gc) {
    GameObject* names = SceneKit::Make("PlayerNames", canvas);
    gc.playerNames = names;
    const auto rollController = DiceRollController();
    // The hubs first: every corner's frame lies under the parts drawn on it.
    for (int j = 1; j <= 4; ++j) BuildCorner(canvas, names, gc, j, rollController);
    // The name texts above their plates.
    names->SetAsLastSibling();

    // The match clock, under the bottom panels.
    GameObject* clock = MakeClock("GameTimer", canvas, {0, -895}, 40);
    SceneKit::Picture(clock, "Panel_Dark");
    clock->transform().sizeDelta = {260, 80};
    SceneKit::Picture(SceneKit::Make("Icon", clock, {-95, 0}, {50, 50}), "Icon_Timer")->raycastTarget = false;
    gc.gameTimer = clock;

    gc.pauseBtn = MakeButton("PauseButton", canvas, {0, 880}, "Icon_Pause", {100, 100});
    gc.pauseBtn->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnPauseClicked));
    gc.removePlayerBtn = MakeButton("RemovePlayerButton", canvas, {450, 880}, "Icon_User", {100, 100});
    OnTap(gc.removePlayerBtn, [&gc](GameObject*) { gc.ShowRemoveButtonScreen(); });
    gc.removePlayerBtn->SetActive(false);  // pass-and-play shows it
    gc.diceCheat = MakeDiceCheat(canvas);
}

void BuildOnlineButtons(GameObject* canvas, GameController& gc) {
    gc.returnBtn = MakeButton("ReturnButton", canvas, {-450, 880}, "Icon_Back", {100, 100});
    gc.winnerDetailsBtn = MakeButton("WinnerDetailsButton", canvas, {450, 880}, "Icon_Info", {100, 100});
}

}  // namespace scenes::board
