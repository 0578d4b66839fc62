/*
 * Builds the "GameSelection" screen as a tree of objects and hands its parts to one
 * GameSelectionController. BuildSelection makes the canvas and controller first, then the mode
 * buttons, a page for each of the four modes, the shared colour picker and the popups, storing
 * pointers to them in the controller's fields. The mode pages start inactive, and button clicks go
 * to ButtonController methods wrapped by Handler. The order of creation matters, since siblings
 * made later lie above earlier ones.
 */
#include <array>
#include <string>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/GameSelectionController.h"
#include "frontend/TextController.h"
#include "match/state/GameObj.h"
#include "match/state/HexConverter.h"
#include "scenes/CoinsPanel.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

const Vector2 kWide{620, 130};
// Catalogue names of the colours, picker order.
const std::array<std::pair<const char*, const char*>, 4> kPickerColors = {
    {{"RED", "Red"}, {"GREEN", "Green"}, {"BLUE", "Blue"}, {"YELLOW", "Yellow"}}};

// Every mode page is one frame at the same place, in canvas units from the
// canvas's centre: the title in the top bar, the count buttons, the page's
// own middle, and the start button at the bottom.
constexpr float kPageY = -30, kPageHeight = 1060;
// With kPageY at -30 and a height of 1060 a page spans canvas y 500 down to -560, so the title at
// 850 stands above the frame, while the count buttons and the start button fall inside it.
constexpr float kTitleY = 850, kCountsY = 380, kStartY = -470;
// Where the controller puts the colour picker: on the computer and online
// pages, and lower on the private-room page.
constexpr float kPickerY = -90, kLowPickerY = -300;

// Canvas y to a page's own.
float OnPage(float canvasY) { return canvasY - kPageY; }

// A page of count buttons `prefix` + first..last, each with its "Image" mark;
// framed unless its panels bring frames of their own.
GameObject* Page(GameObject* canvas, const std::string& name, const std::string& title, const std::string& prefix,
                 int first, int last, const std::string& countWord, bool framed = true) {
    GameObject* page = SceneKit::Make(name, canvas, {0, kPageY}, {1000, kPageHeight});
    if (framed) SceneKit::Picture(page, "Panel");
    SceneKit::Label(page, "Title", title, 80, {0, OnPage(kTitleY)}, {700, 120});
    const int count = last - first + 1;
    for (int n = first; n <= last; ++n) {
        // Centres the row for any count: three buttons land at x -300, 0 and 300. Dividing by 2.0f
        // keeps the half step an even count needs; two buttons would land at -150 and 150.
        const float x = (n - first - (count - 1) / 2.0f) * 300;
        GameObject* button = SceneKit::Button(prefix + std::to_string(n), page, {x, OnPage(kCountsY)}, {260, 150},
                                              "Button_Blue", std::to_string(n) + countWord,
                                              Handler(&ButtonController::OnNumPlayerButtonClicked));
        SceneKit::Picture(SceneKit::Make("Image", button, {0, -110}, {60, 60}), "Icon_Check",
                          engine::Color::FromBytes(40, 170, 80));
    }
    return page;
}

// At `y` of its parent, by default the page's bottom row.
GameObject* StartButton(GameObject* parent, const std::string& name, const std::string& label,
                        float y = OnPage(kStartY)) {
    // The name chooses the click handler, so renaming a button also changes what it does; a name
    // other than these two gets no handler. The default y is OnPage(-470), which is -440 on a
    // page.
    return SceneKit::Button(name, parent, {0, y}, kWide, "Button_Green", label,
                            name == "LetsPlayButton"     ? Handler(&ButtonController::OnLetsPlayClicked)
                            : name == "PlayOnlineButton" ? Handler(&ButtonController::ShowLobbyOption)
                                                         : nullptr);
}

// The colour the picker left chosen, shown in its place once it is closed.
void ChosenColor(GameObject* page, float canvasY) {
    // Uses the same canvas height as the picker, turned into page units: -90 becomes -60. It
    // starts hidden, with a blue token as its first picture.
    GameObject* chosen = SceneKit::Make("ChosenColor", page, {0, OnPage(canvasY)}, {700, 150});
    SceneKit::Label(chosen, "Label", "YOUR COLOUR", 48, {-90, 0}, {440, 90}, SceneKit::kInk);
    SceneKit::Picture(SceneKit::Make("Token", chosen, {200, 0}, {130, 130}), "Token_Blue");
    chosen->SetActive(false);
}

// A pass-and-play seat panel is the page's frame for its number of players:
// one row per seat, the colours and the start button under the last one, so
// a page of fewer players ends higher. It lies under the count buttons.
void BuildSeatPanel(GameObject* localPage, int players) {
    constexpr float kRow = 120;
    // Height taken away for the missing seats, 120 for each. With two players lift is 240, so the
    // panel is 820 high and its centre moves up 120: the top edge stays at page y 530 while the
    // bottom edge rises from -530 to -290.
    const float lift = (4 - players) * kRow;
    GameObject* panel = SceneKit::Make("LocalTxtPanel" + std::to_string(players), localPage, {0, lift / 2},
                                       {1000, kPageHeight - lift});
    SceneKit::Picture(panel, "Panel");
    // The panel is created after the count buttons, so without this it would cover them.
    panel->SetAsFirstSibling();
    // Canvas y of a four-player page to the panel's own, above the seats and below them.
    auto top = [lift](float canvasY) { return OnPage(canvasY) - lift / 2; };
    // The panel's centre is lift / 2 above the page's, and parts below the seats must rise by the
    // whole lift, which leaves + lift / 2. For two players the start button gets -440 + 120 =
    // -320, which is 240 higher on the page than with four.
    auto bottom = [lift](float canvasY) { return OnPage(canvasY) + lift / 2; };
    GameObject* ring = SceneKit::Make("SelectionRing", panel, {0, 0}, {740, 124});
    SceneKit::Picture(ring, "Frame_Ring", engine::Color::FromBytes(40, 170, 80));
    for (int seat = 1; seat <= players; ++seat) {
        // The first seat has the same page height for any number of players: 220 with four, and
        // 100 plus the panel's own shift of 120 with two. The others follow 120 apart.
        const float y = top(190) - (seat - 1) * kRow;
        GameObject* field = SceneKit::Make("txtPlayer" + std::to_string(seat), panel, {0, y}, {720, 104});
        SceneKit::Picture(field, "Panel_Dark");
        auto* input = field->AddComponent<ui::InputField>();
        input->characterLimit = 15;
        ui::Text* text = SceneKit::Label(field, "Text", "", 44, {40, 0}, {560, 90});
        input->textComponent = text;
        input->selectionHighlight = SceneKit::Fill(SceneKit::Make("Selection", &text->gameObject(), {}, {0, 56}),
                                                   engine::Color::FromBytes(80, 150, 255, 110));
        input->caret = SceneKit::Fill(SceneKit::Make("Caret", &text->gameObject(), {}, {4, 56}), engine::Color::White());
        // Neither overlay may catch taps, which are meant for the input field under them.
        input->selectionHighlight->raycastTarget = input->caret->raycastTarget = false;
        SceneKit::Picture(SceneKit::Make("Player", field, {-300, 0}, {80, 80}), "Token_Blue");
        // The seat's TextController sits on the same object as its input field, and the three
        // listeners copy the raw pointer to it. They ignore the string argument and call the
        // controller without it.
        auto* names = field->AddComponent<TextController>();
        input->onSelect.AddListener([names](const std::string&) { names->OnInputFieldSelected(); });
        input->onDeselect.AddListener([names](const std::string&) { names->OnInputFieldDeselected(); });
        input->onEndEdit.AddListener([names](const std::string&) { names->setTextValue(); });
    }
    SceneKit::Label(panel, "ColorHeading", "Colour", 44, {0, bottom(-255)}, {600, 70}, SceneKit::kInk);
    GameObject* colors = SceneKit::Make("ColorSelection", panel, {0, bottom(-340)}, {640, 120});
    for (int number = 1; number <= 4; ++number) {
        GameObject* button = SceneKit::Button("pColor" + std::to_string(number), colors, {-225 + (number - 1) * 150.f, 0},
                                              {110, 110}, "White", "", Handler(&ButtonController::OnPlayerColorSelected));
        // The swatch leaves a white rim of 8 inside the 110 wide button. Names count from 1 but
        // COLORS from 0, hence number - 1: "pColor1" shows COLORS[0].
        SceneKit::Fill(SceneKit::Make("Swatch", button, {}, {94, 94}),
                       HexConverter::ColorStringToColor(GameObj::COLORS[number - 1]));  // its first child
    }
    StartButton(panel, "LetsPlayButton", "LET'S PLAY", bottom(kStartY));
}

GameObject* BuildColorPicker(GameObject* canvas) {
    GameObject* picker = SceneKit::Make("ColorScheme", canvas, {0, kPickerY}, {920, 240});
    SceneKit::Picture(picker, "Panel_Dark");
    for (int i = 0; i < 4; ++i) {
        const auto& [name, art] = kPickerColors[i];
        // The colours stand at x -350, -175, 0 and 175, which leaves 350 for the OK button. The
        // loop's 4 must match the length of kPickerColors. The first entry gives the object
        // "ColorRED" with the art "Token_Red".
        GameObject* color = SceneKit::Button(std::string("Color") + name, picker, {-350.f + 175 * i, 20}, {140, 140},
                                             std::string("Token_") + art, "",
                                             Handler(&ButtonController::OnColorClicked));
        SceneKit::Picture(SceneKit::Make("Patch", color, {0, -92}, {50, 50}), "Icon_Check");
    }
    SceneKit::Button("OkButton", picker, {350, 10}, {120, 120}, "Button_Round_Green", "OK",
                     Handler(&ButtonController::OnColorOkButtonClicked));
    return picker;
}

void BuildSelection() {
    GameObject* canvas = SceneKit::Canvas();
    GameObject* controllers = SceneKit::Controllers(canvas);
    auto* selection = controllers->AddComponent<GameSelectionController>();
    selection->buttonHandler = controllers;

    SceneKit::Picture(SceneKit::Layer("Background", canvas, false), "Background");
    selection->backBtn = SceneKit::Button("BackButton", canvas, {-440, kTitleY}, {110, 110}, "Icon_Back", "",
                                          Handler(&ButtonController::OnBackButtonClicked));
    // Ties the button to a corner of the screen: x 0 is left and 1 right, y 0 is the bottom and 1
    // the top.
    SceneKit::Pin(selection->backBtn, {0, 1});

    selection->_userGuideBtn = SceneKit::Button("VideoGuideButton", canvas, {440, kTitleY}, {110, 110}, "Icon_Play",
                                                "", Handler(&ButtonController::OnVideoGuideClicked));
    SceneKit::Pin(selection->_userGuideBtn, {1, 1});

    // The mode buttons and their title go away while a page is open.
    GameObject* modes = SceneKit::Make("ModeButtons", canvas, {0, 0}, {1080, 1200});
    SceneKit::Label(modes, "Title", "SELECT MODE", 80, {0, kTitleY}, {700, 120});
    const std::array<std::tuple<const char*, const char*, void (ButtonController::*)()>, 4> modeButtons = {{
        {"ComputerMode", "VS COMPUTER", &ButtonController::OnComputerModeClicked},
        {"LocalMode", "PASS & PLAY", &ButtonController::OnLocalModeClicked},
        {"OnlineMode", "ONLINE", &ButtonController::OnOnlineModeClicked},
        {"ChallengeMode", "PRIVATE ROOM", &ButtonController::OnChallengeModeClicked},
    }};
    for (int i = 0; i < 4; ++i) {
        const auto& [name, label, handler] = modeButtons[i];
        GameObject* button = SceneKit::Button(name, modes, {0, 390 - 240.f * i}, {720, 180}, "Button_Blue", label,
                                              Handler(handler));
        GameObject* badge = SceneKit::Make("playerCount", button, {300, 60}, {200, 60});
        SceneKit::Picture(badge, "Panel_Dark");
        SceneKit::Label(badge, "count", "", 32, {}, {200, 60});
    }
    selection->modeBtn = modes;

    GameObject* computer = Page(canvas, "ComputerScreen", "OPPONENTS", "ComP", 1, 3, " CPU");
    ChosenColor(computer, kPickerY);
    StartButton(computer, "LetsPlayButton", "LET'S PLAY");
    selection->computerMode = computer;

    // Unframed, since the seat panels built next bring a frame each. It has no ChosenColor because
    // the panels carry colour buttons of their own.
    GameObject* local = Page(canvas, "LocalScreen", "PLAYERS", "LocalP", 2, 4, "P", false);
    for (int players = 2; players <= 4; ++players) BuildSeatPanel(local, players);
    selection->localMode = local;

    GameObject* online = Page(canvas, "OnlineModeScreen", "ONLINE TABLE", "OnlineP", 2, 4, "P");
    ChosenColor(online, kPickerY);
    StartButton(online, "PlayOnlineButton", "PLAY ONLINE");
    selection->onlineMode = online;

    GameObject* challenge = Page(canvas, "ChallengeModeScreen", "PRIVATE ROOM", "ChallengeP", 2, 4, "P");
    ChosenColor(challenge, kLowPickerY);
    SceneKit::Button("CreateRoom", challenge, {-170, OnPage(60)}, {300, 130}, "Button_Green", "CREATE",
                     Handler(&ButtonController::OnCreateAndJoinRoomClicked));
    SceneKit::Button("JoinRoom", challenge, {170, OnPage(60)}, {300, 130}, "Button_Orange", "JOIN",
                     Handler(&ButtonController::OnCreateAndJoinRoomClicked));
    selection->challengeMode = challenge;

    for (GameObject* page : {computer, local, online, challenge}) page->SetActive(false);

    BuildRoomScreens(canvas, *selection);
    // Built after the pages so that it lies above whichever one is open.
    selection->colorScheme = BuildColorPicker(canvas);
    // An index in playerSprite equals the index in kPickerColors: 0 is red, 1 green, 2 blue, 3
    // yellow. Reordering that table reorders the sprites too.
    for (const auto& [name, art] : kPickerColors) selection->playerSprite.push_back(art::Sprites::Get(std::string("Token_") + art));

    BuildLobbyScreen(canvas, *selection);
    selection->moreCoinsScreen = CoinsPanel::Build(canvas);
    selection->moreCoinsScreen->SetActive(false);
    // The callback looks the controller up through _instance when it runs instead of holding the
    // local pointer, so it does nothing if there is no controller by then.
    selection->_rewardSuccessfulScreen = CoinsPanel::BuildRewardPopup(canvas, "InGameRewardSuccessScreen", [] {
        if (GameSelectionController::_instance != nullptr) GameSelectionController::_instance->HideRewardSuccessfulPopup();
    });

    GameObject* update = SceneKit::Popup("GameSelectUpdateScreen", canvas, {860, 760}, "NEW VERSION");
    SceneKit::Label(update->Find("Frame"), "message", "", 40, {0, 40}, {760, 360}, SceneKit::kInk);
    SceneKit::Button("BackButton", update->Find("Frame"), {0, -280}, {260, 110}, "Button_Gray", "BACK",
                     Handler(&ButtonController::OnGameSelectUpdateBackClicked));
    update->SetActive(false);
    selection->_gameSelectUpdateScreen = update;
}

}  // namespace

void RegisterGameSelectionScene() { engine::SceneManager::RegisterScene("GameSelection", BuildSelection); }

}  // namespace scenes
