#include "scenes/LudoBoardScene.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "art/DiceArt.h"
#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/ButtonController.h"
#include "match/AnimationController.h"
#include "match/DiceCheatController.h"
#include "match/DiceController.h"
#include "match/GameController.h"
#include "match/GenericAlgorithm.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/state/AudioController.h"
#include "match/state/EscapeEvent.h"
#include "media/AnimationClip.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "online/MultiplayerController.h"
#include "online/NetworkManager.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/LudoBoardOnline.h"
#include "scenes/RatePopup.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {

namespace {

struct Arm {
    int first;  // first square number
    int count;
    int col, row;    // cell of the first square
    int dcol, drow;  // step per square
};

// The loop and the home columns as straight runs of cells.
constexpr Arm kRuns[] = {
    {0, 5, 6, 13, 0, -1},  {5, 5, 5, 8, -1, 0},   {10, 3, 0, 8, 0, -1},  {13, 5, 1, 6, 1, 0},
    {18, 6, 6, 5, 0, -1},  {24, 1, 7, 0, 0, 0},   {25, 6, 8, 0, 0, 1},   {31, 5, 9, 6, 1, 0},
    {36, 3, 14, 6, 0, 1},  {39, 5, 13, 8, -1, 0}, {44, 6, 8, 9, 0, 1},   {50, 1, 7, 14, 0, 0},
    {51, 1, 6, 14, 0, 0},  {56, 5, 7, 13, 0, -1}, {65, 5, 1, 7, 1, 0},   {74, 5, 7, 1, 0, 1},
    {83, 5, 13, 7, -1, 0}, {88, 1, 7, 8, 0, 0},   {89, 1, 6, 7, 0, 0},   {90, 1, 7, 6, 0, 0},
    {91, 1, 8, 7, 0, 0},
};

// The top-left cell of the yard of corner 1..4.
constexpr Vector2 kYard[] = {{0, 9}, {0, 0}, {9, 0}, {9, 9}};

// Corner placement of the seat panels, in canvas units from the centre.
constexpr Vector2 kCornerSide[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// "BLUE" -> "Blue", as the art catalogue names colours.
std::string ArtColour(const std::string& colour) {
    std::string out = colour.substr(0, 1);
    for (size_t i = 1; i < colour.size(); ++i) out += char(std::tolower(static_cast<unsigned char>(colour[i])));
    return out;
}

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

GameObject* Make(const std::string& name, GameObject* parent, Vector2 position = {}, Vector2 size = {100, 100}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().anchoredPosition = position;
    o->transform().sizeDelta = size;
    return o;
}

ui::Image* AddImage(GameObject* o, engine::Color color) {
    auto* image = o->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

// Texts never take a press from what lies below them.
GameObject* MakeText(const std::string& name, GameObject* parent, Vector2 position = {}) {
    GameObject* o = Make(name, parent, position, {120, 30});
    o->AddComponent<ui::Text>()->raycastTarget = false;
    return o;
}

GameObject* MakeClock(const std::string& name, GameObject* parent, Vector2 position, const char* minutes = "minText",
                      const char* seconds = "secText") {
    GameObject* clock = Make(name, parent, position, {80, 30});
    MakeText(minutes, clock, {-20, 0});
    MakeText(seconds, clock, {20, 0});
    return clock;
}

void SetText(GameObject* o, const std::string& text) { o->GetComponent<ui::Text>()->text = text; }

// A board button's handler: ignored while more than one finger is down,
// with the click sound unless told, given the pressed (selected) object.
void OnTap(GameObject* o, std::function<void(GameObject*)> action, bool click = true) {
    auto* button = o->GetComponent<ui::Button>();
    if (button == nullptr) button = o->AddComponent<ui::Button>();
    button->onClick.AddListener([action = std::move(action), click] {
        if (ButtonController::isMultiTouch()) return;
        if (click) ButtonController::PlayClickSound();
        action(ui::EventSystem::current().currentSelectedGameObject());
    });
}

GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 at, const char* sprite,
                       Vector2 size = {100, 100}) {
    GameObject* o = Make(name, parent, at, size);
    SceneKit::Picture(o, sprite);
    o->AddComponent<ui::Button>();
    return o;
}

// A round button of `colour` with a white icon: it shows on the light panels.
GameObject* MakeIconButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& colour,
                           const char* icon, float size = 100) {
    GameObject* o = MakeButton(name, parent, at, ("Button_Round_" + colour).c_str(), {size, size});
    SceneKit::Picture(Make("Icon", o, {0, size * 0.03f}, {size * 0.5f, size * 0.5f}), icon)->raycastTarget = false;
    return o;
}

// The developer die's field: a typed face for the next throw.
GameObject* MakeDiceCheat(GameObject* canvas) {
    GameObject* o = Make("DiceCheat", canvas, {0, -880}, {160, 70});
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

// A settings switch with its check mark and label.
GameObject* MakeSwitch(const std::string& name, const std::string& label, GameObject* parent, Vector2 at) {
    GameObject* o = Make(name, parent, at, {80, 40});
    AddImage(o, engine::Color::White())->sprite = art::Sprites::Get("Toggle_Off");
    GameObject* mark = Make("Checkmark", o, {}, {80, 40});
    auto* toggle = o->AddComponent<ui::Toggle>();
    toggle->graphic = AddImage(mark, engine::Color::White());
    mark->GetComponent<ui::Image>()->sprite = art::Sprites::Get("Toggle_On");
    MakeText("Label", o, {-160, 0})->GetComponent<ui::Text>()->text = label;
    return o;
}

// Dark writing for every text under `root` (the panels are light).
void Ink(GameObject* root) {
    for (ui::Text* text : root->GetComponentsInChildren<ui::Text>(true)) text->color = engine::Color::FromBytes(40, 40, 60);
}

// A panel over the board: a dimmed blocker with a framed panel.
GameObject* MakePanel(GameObject* screen, Vector2 size) {
    SceneKit::Fill(screen, engine::Color::Black().WithAlpha(0.6f));
    GameObject* frame = Make("Frame", screen, {}, size);
    SceneKit::Picture(frame, "Panel");
    return frame;
}

Vector2 CellToBoard(Vector2 cell) { return {(cell.x - 7) * kSquareSize, (7 - cell.y) * kSquareSize}; }

void BuildBoard() {
    GameObject* canvas = Make("Canvas", nullptr);
    canvas->transform().StretchToParent();

    GameObject* controllerObject = Make("GameController", canvas);
    auto* gc = controllerObject->AddComponent<GameController>();
    controllerObject->AddComponent<GenericAlgorithm>();
    for (int c = 0; c < 4; ++c) {
        const std::string colour = ArtColour(GameObj::COLORS[c]);
        gc->playersImage[c] = gc->loaclModePlayersImage[c] = art::Sprites::Get("Token_" + colour);
        gc->indicator[c] = art::Sprites::Get("Indicator_" + colour);
        gc->layout[c] = art::Sprites::Get("HomeBase_" + colour);
        gc->trophy[c] = gc->winTrophy[c] = art::Sprites::Get("Trophy_" + std::to_string(c + 1));
    }

    GameObject* board = Make("Layout", canvas, {0, 0}, {15 * kSquareSize, 15 * kSquareSize});
    SceneKit::Fill(board, engine::Color::White());
    gc->Layout = board;
    for (int j = 1; j <= 4; ++j) {
        const Vector2 yard = kYard[j - 1];
        Make("layout" + std::to_string(j), board, CellToBoard({yard.x + 2.5f, yard.y + 2.5f}),
             {6 * kSquareSize, 6 * kSquareSize});
        // White: the corner's colour is its sprite's, which the set-up picks.
        AddImage(board->Find("layout" + std::to_string(j)), engine::Color::White());
    }
    for (int j = 1; j <= 4; ++j) {
        const Vector2 yard = kYard[j - 1];
        GameObject* h = Make("Highlighter" + std::to_string(j), board, CellToBoard({yard.x + 2.5f, yard.y + 2.5f}),
                             {6 * kSquareSize, 6 * kSquareSize});
        SceneKit::Picture(h, "Highlighter", engine::Color::White().WithAlpha(0));
    }

    GameObject* squares = Make("Tiles", board);
    gc->tiles.assign(rules::kSquareCount, nullptr);
    for (int n = 0; n < rules::kSquareCount; ++n) {
        GameObject* square =
            Make("Tile" + std::to_string(n), squares, CellToBoard(SquareCell(n)), {kSquareSize, kSquareSize});
        ui::Image* picture = AddImage(square, engine::Color::White());
        auto* tile = square->AddComponent<TileController>();
        tile->isStop = rules::IsSafe(n);
        tile->isHomePath = rules::IsHomeColumn(n);
        tile->isFinalBox = rules::IsFinal(n);
        tile->isHome = rules::IsBase(n);
        tile->isDotEffect = rules::IsPathSquare(n);
        // The yard's art draws the base squares' token places.
        if (tile->isHome) {
            picture->color = engine::Color::Clear();
            picture->solidColor = true;
        } else {
            picture->sprite = art::Sprites::Get(tile->isStop ? "Square_Safe" : "Square");
        }
        GameObject* dot = Make("dot", square, {}, {kSquareSize / 2, kSquareSize / 2});
        dot->transform().localScale = {0, 0, 0};
        SceneKit::Picture(dot, "Circle", engine::Color::White().WithAlpha(0));
        gc->tiles[n] = square;
    }

    // One parent for the sixteen tokens: sibling index 15 is the front.
    GameObject* tokens = Make("Tokens", canvas, {0, 0}, {15 * kSquareSize, 15 * kSquareSize});
    for (int j = 1; j <= 4; ++j) {
        auto& set = j == 1 ? gc->Player1 : j == 2 ? gc->Player2 : j == 3 ? gc->Player3 : gc->Player4;
        for (int piece = 0; piece < 4; ++piece) {
            const int base = rules::BaseSquare(j, piece);
            GameObject* token = Make("Token" + std::to_string(j) + "_" + std::to_string(piece), tokens,
                                     CellToBoard(SquareCell(base)), {32, 32});
            auto* p = token->AddComponent<PlayerController>();
            p->playerNumber = j;
            p->pieceNumber = piece;
            p->homeAt = base;
            p->boardPoint = base;
            p->startAt = rules::kStart[j - 1];
            p->finalHomeStartAt = rules::kHomeColumn[j - 1];
            p->finalHomeAt = rules::kFinal[j - 1];
            AddImage(Make("Player", token, {}, {32, 32}), engine::Color::White());
            GameObject* pointer = Make("Indicator", token, {0, 30}, {20, 20});
            AddImage(pointer, engine::Color::White());
            pointer->SetActive(false);
            // Shown when its seat is taken.
            token->SetActive(false);
            set[piece] = token;
        }
    }

    GameObject* names = Make("PlayerNames", canvas);
    GameObject* exits = Make("PlayerExit", canvas);
    GameObject* trophies = Make("WinnerTrophy", canvas);
    const auto rollController = DiceRollController();
    gc->playerNames = names;
    gc->playerExitObject = exits;
    gc->WinnerTrophy = trophies;
    for (int j = 1; j <= 4; ++j) {
        const std::string k = std::to_string(j);
        const Vector2 side = kCornerSide[j - 1];
        const Vector2 panel{side.x * 300, side.y * 420};

        GameObject* box = Make("DiceBox" + k, canvas, {panel.x * 0.5f, panel.y}, {80, 80});
        GameObject* face = Make("Dice", box, {}, {64, 64});
        AddImage(face, engine::Color::White());
        auto* dc = face->AddComponent<DiceController>();
        dc->blueDiceImages = DiceFaces("BLUE");
        dc->redDiceImages = DiceFaces("RED");
        dc->greenDiceImages = DiceFaces("GREEN");
        dc->yellowDiceImages = DiceFaces("YELLOW");
        GameObject* rolling = Make("AnimatedDice", box, {}, {64, 64});
        AddImage(rolling, engine::Color::White());
        rolling->AddComponent<media::Animator>(rollController);
        auto* roll = rolling->AddComponent<AnimationController>();
        roll->button = rolling->AddComponent<ui::Button>();
        dc->animController = rolling;
        gc->dices[j - 1] = face;

        GameObject* hub = Make("Hub" + k, canvas, panel, {200, 80});
        AddImage(Make("player", hub, {-60, 0}, {50, 50}), engine::Color::White());
        Make("Hud", hub);
        hub->SetActive(false);
        gc->bgHubs[j - 1] = hub;

        GameObject* icon = Make("Icon" + k, canvas, {panel.x, panel.y + side.y * 60}, {55, 55});
        AddImage(Make("player", icon, {}, {50, 50}), engine::Color::White());
        gc->playerIcons[j - 1] = icon;

        MakeText("Player" + k + "Text", names, {panel.x, panel.y + side.y * 110});
        // Shown only once the seat has left; tokens passing under it still take taps.
        GameObject* exit = Make("Exit" + k, exits, CellToBoard(SquareCell(rules::kStart[j - 1])), {20, 20});
        AddImage(Make("img", exit), engine::Color::White())->raycastTarget = false;
        exit->SetActive(false);

        GameObject* history = Make("History" + k, canvas, {panel.x + side.x * 90, panel.y}, {40, 80});
        for (int e = 1; e <= 3; ++e) MakeText("text" + std::to_string(e), history, {0, 40.f - 20 * e});
        gc->playerHistory[j - 1] = history;

        gc->playerTimer[j - 1] = MakeClock("Timer" + k, canvas, {panel.x, panel.y - side.y * 60});
        GameObject* trophy = Make("Winner" + k, trophies, CellToBoard({kYard[j - 1].x + 2.5f, kYard[j - 1].y + 2.5f}));
        AddImage(trophy, engine::Color::White());
        trophy->SetActive(false);
    }
    gc->gameTimer = MakeClock("GameTimer", canvas, {0, 880});

    GameObject* loading = Make("GameLoadingScreen", canvas);
    loading->transform().StretchToParent();
    SceneKit::Fill(loading, engine::Color::Black());
    GameObject* loadingBoard = Make("Board", loading, {}, {15 * kSquareSize, 15 * kSquareSize});
    for (int j = 1; j <= 4; ++j) AddImage(Make("layout" + std::to_string(j), loadingBoard), engine::Color::White());
    GameObject* instruction = Make("loadingInstruction", loading, {0, -400});
    MakeText("offlineTitle", instruction);
    MakeText("onlineTitle", instruction);
    loading->SetActive(false);
    gc->GameLoadingScreen = loading;

    gc->pauseBtn = MakeButton("PauseButton", canvas, {0, 880}, "Icon_Pause", {90, 90});
    gc->pauseBtn->GetComponent<ui::Button>()->onClick.AddListener(Handler(&ButtonController::OnPauseClicked));
    gc->returnBtn = MakeButton("ReturnButton", canvas, {-450, 880}, "Icon_Back", {90, 90});
    gc->winnerDetailsBtn = MakeButton("WinnerDetailsButton", canvas, {450, 880}, "Icon_Info", {90, 90});
    gc->removePlayerBtn = MakeButton("RemovePlayerButton", canvas, {450, 880}, "Icon_User", {90, 90});
    OnTap(gc->removePlayerBtn, [gc](GameObject*) { gc->ShowRemoveButtonScreen(); });
    gc->removePlayerBtn->SetActive(false);  // pass-and-play shows it
    gc->diceCheat = MakeDiceCheat(canvas);

    auto screen = [&](const char* name) {
        GameObject* o = Make(name, canvas);
        o->transform().StretchToParent();
        return o;
    };
    GameObject* gameOver = screen("GameOverScreen");
    GameObject* frame = MakePanel(gameOver, {480, 420});
    for (const char* title : {"onlineWinTitle", "onlineLoseTitle", "coumputerWinTitle", "coumputerLoseTitle", "localTitle"})
        MakeText(title, frame, {0, 170})->SetActive(false);
    SetText(frame->Find("coumputerWinTitle"), "YOU WON");
    SetText(frame->Find("coumputerLoseTitle"), "YOU LOST");
    SetText(frame->Find("localTitle"), "RESULTS");
    // The results buttons, told apart by name.
    const char* resultButtons[] = {"ShareButton", "RestartButton", "MenuButton"};
    const char* resultIcons[] = {"Icon_Share", "Icon_Restart", "Icon_Home"};
    const char* resultColours[] = {"Blue", "Green", "Orange"};
    for (int b = 0; b < 3; ++b) {
        GameObject* o = MakeIconButton(resultButtons[b], frame, {-130.f + 130 * b, -250}, resultColours[b], resultIcons[b]);
        OnTap(o, [gc](GameObject* pressed) { gc->OnGameOverScreenButtonClick(pressed); }, false);
    }
    MakeText("WinCount", Make("CompWin", gameOver, {-120, -120}));
    MakeText("LoseCount", Make("CompLose", gameOver, {120, -120}));
    MakeText("coinText", Make("winningCoins", Make("CompPrize", gameOver, {0, -60})));
    Make("WinningDetails", gameOver);
    GameObject* ranking = Make("WinnerList", gameOver, {0, -40}, {450, 320});
    MakeClock("gameTime", ranking, {0, 140}, "mm", "ss");
    for (int k = 1; k <= 4; ++k) {
        GameObject* entry = Make("Player" + std::to_string(k), ranking, {0, 90.f - 60 * k}, {420, 56});
        AddImage(Make("Trophy", entry, {-180, 0}, {44, 44}), engine::Color::White());
        AddImage(Make("PlayerImage", entry, {-120, 0}, {40, 40}), engine::Color::White());
        MakeText("WinnerName", entry, {0, 0});
        GameObject* time = MakeClock("gameTime", entry, {150, 0}, "mm", "ss");
        MakeText("colon", time, {0, 0});
        AddImage(Make("crown", time, {0, 30}, {30, 20}), engine::Color::White())->sprite = art::Sprites::Get("Crown");
        entry->SetActive(false);
    }
    gc->gameOverScreen = gameOver;
    gc->pauseScreen = screen("PauseScreen");
    {
        GameObject* panel = MakePanel(gc->pauseScreen, {480, 560});
        GameObject* group =
            Make("OptionGroup", Make("settingOption", gc->pauseScreen, {80, 120}, {300, 200}), {}, {300, 200});
        GameObject* fast = MakeSwitch("FastMoveCheckBox", "FAST MOVE", group, {0, 60});
        fast->GetComponent<ui::Toggle>()->onValueChanged.AddListener([gc](bool on) {
            prefs::PlayerPrefs::SetInt("IsFastMove", on ? 1 : 0);
            gc->FastMoveChanged();
        });
        MakeSwitch("VibrationCheckBox", "VIBRATION", group, {0, 0})->GetComponent<ui::Toggle>()->onValueChanged.AddListener(
            [](bool on) { prefs::PlayerPrefs::SetInt("IsVibration", on ? 0 : 1); });
        MakeSwitch("SoundCheckBox", "SOUND", group, {0, -60})->GetComponent<ui::Toggle>()->onValueChanged.AddListener([](bool on) {
            prefs::PlayerPrefs::SetInt("IsSound", on ? 0 : 1);
            prefs::PlayerPrefs::SetInt("IsMusic", on ? 0 : 1);
        });
        const char* names[] = {"Resume", "Restart", "Menu"};
        const char* icons[] = {"Icon_Play", "Icon_Restart", "Icon_Home"};
        const char* colours[] = {"Green", "Orange", "Blue"};
        for (int b = 0; b < 3; ++b)
            OnTap(MakeIconButton(names[b], panel, {-130.f + 130 * b, -180}, colours[b], icons[b]),
                  [gc](GameObject* pressed) { gc->OnPauseScreenButtonClick(pressed); });
    }
    gc->removePlayerScreen = screen("RemovePlayerScreen");
    {
        GameObject* panel = MakePanel(gc->removePlayerScreen, {480, 520});
        for (int n = 1; n <= 4; ++n) {
            GameObject* slot = MakeButton("RemovePlayer" + std::to_string(n), gc->removePlayerScreen, {0, 210.f - 90 * n},
                                          "Button_Gray", {400, 80});
            slot->AddComponent<ui::CanvasGroup>();
            AddImage(Make("Player", slot, {-150, 0}, {35, 35}), engine::Color::White());
            MakeText("Text", slot, {20, 0});
            OnTap(slot, [gc](GameObject* pressed) { gc->ShowRemovePopup(pressed); });
        }
        OnTap(MakeIconButton("BackButton", panel, {200, 220}, "Red", "Icon_Close", 60),
              [gc](GameObject*) { gc->HideRemovePlayerScreen(); });
    }
    gc->removePlayerPopup = screen("RemovePlayerPopup");
    {
        GameObject* popup = gc->removePlayerPopup;
        GameObject* panel = MakePanel(popup, {480, 360});
        MakeText("title", panel, {0, 140});
        MakeText("Text", Make("PopupPanel", popup, {0, 40}, {440, 120}));
        GameObject* detail = Make("RemovePlayerDetail", popup, {0, -30}, {300, 60});
        SceneKit::Picture(Make("ring", detail, {}, {300, 60}), "Panel_Dark", engine::Color::White().WithAlpha(0.3f));
        AddImage(Make("playerImage", detail, {-60, 0}, {28, 28}), engine::Color::White());
        MakeText("playerName", detail, {20, 0});
        GameObject* group = Make("OptionGroup", Make("settingOption", popup, {0, -40}, {300, 180}), {}, {300, 180});
        const std::pair<const char*, const char*> switches[] = {
            {"GameChatCheckBox", "GAME CHAT"}, {"SmileysCheckBox", "SMILEYS"}, {"VibrationCheckBox", "VIBRATION"}};
        for (int k = 0; k < 3; ++k) MakeSwitch(switches[k].first, switches[k].second, group, {0, 60.f - 60 * k});
        const char* answers[][3] = {{"YesButton", "Button_Red", "YES"}, {"NoButton", "Button_Green", "NO"}};
        for (const auto& [answer, sprite, label] : answers) {
            GameObject* button = MakeButton(answer, popup, {answer[0] == 'Y' ? -100.f : 100.f, -130}, sprite, {160, 70});
            SceneKit::Label(button, "Label", label, 30, {}, {160, 70});
            OnTap(button, [gc, answer = std::string(answer)](GameObject*) { gc->OnYesNoButtonClicked(answer); });
        }
    }
    gc->RateUsScreen = RatePopup::Build("RateUsScreen", canvas, Handler(&ButtonController::OnRateNowClicked));
    gc->GameOverSS = screen("GameOverSS");
    Make("ss", gc->GameOverSS);
    gc->WinCup = Make("WinCup", frame, {0, 50}, {120, 120});
    AddImage(gc->WinCup, engine::Color::White())->sprite = art::Sprites::Get("Trophy_1");

    for (GameObject* panel : {gc->gameOverScreen, gc->pauseScreen, gc->removePlayerScreen, gc->removePlayerPopup})
        Ink(panel);

    GameObject* patch = screen("TapDisablePatch");
    SceneKit::Fill(patch, engine::Color::Clear());
    gc->tapDisablePatch = patch;
    gc->_toastObj = Make("Toast", canvas);

    GameObject* online = Make("MultiplayerController", canvas);
    auto* mc = online->AddComponent<MultiplayerController>();
    mc->_smileyObjectParent = Make("Smileys", canvas);
    BuildLudoBoardOnline(canvas, *gc, *mc);
    // Made after the controller, so that its first frame runs after the controller's.
    Make("NetworkManager", canvas)->AddComponent<NetworkManager>();
    Make("AudioController", canvas)->AddComponent<AudioController>()->UseCatalogueClips();
    GameObject* keys = Make("ButtonController", canvas);
    keys->AddComponent<ButtonController>();
    keys->AddComponent<EscapeEvent>();
}

}  // namespace

Vector2 SquareCell(int number) {
    for (const Arm& run : kRuns)
        if (number >= run.first && number < run.first + run.count) {
            const int i = number - run.first;
            return {float(run.col + run.dcol * i), float(run.row + run.drow * i)};
        }
    for (int j = 0; j < rules::kCorners; ++j)
        if (number >= rules::kBaseFirst[j] && number < rules::kBaseFirst[j] + rules::kPieces) {
            const int i = number - rules::kBaseFirst[j];
            return {kYard[j].x + 1.5f + 2 * (i % 2), kYard[j].y + 1.5f + 2 * (i / 2)};
        }
    return {7, 7};
}

void RegisterLudoBoardScene() { engine::SceneManager::RegisterScene("LudoBoard", BuildBoard); }

}  // namespace scenes
