// The board's screens over the match: the loading overlay, the pause panel,
// the remove-player screen and its popup, the results with the picture of
// the final board, and the rating popup.

#include <string>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "match/GameController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/RatePopup.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes::board {
namespace {

// The results panel lies under the board's picture, which takes the upper
// part of the screen.
constexpr float kResultsY = -510;

// A bare layer that fills the canvas; it draws nothing until the caller adds a fill or a picture.
GameObject* Screen(GameObject* canvas, const char* name) {
    GameObject* o = SceneKit::Make(name, canvas);
    o->transform().StretchToParent();
    return o;
}

// A panel over the board: a dimmed blocker with a framed panel.
GameObject* MakePanel(GameObject* screen, Vector2 size, Vector2 at = {}) {
    // The dimming goes on the screen itself and the frame is its child, so what is added to the
    // screen later lies over the frame.
    SceneKit::Fill(screen, engine::Color::Black().WithAlpha(0.6f));
    GameObject* frame = SceneKit::Make("Frame", screen, at, size);
    SceneKit::Picture(frame, "Panel");
    return frame;
}

// A title on a ribbon across the top edge of `frame`, whatever its height.
GameObject* TopTitle(GameObject* frame, const std::string& name, const std::string& text) {
    GameObject* title = MakeText(name, frame, {0, 0}, 48, {420, 70});
    // With both anchors on the middle of the top edge, position {0, 0} centres the title on that
    // edge: half of its 70 units stand above the frame.
    title->transform().anchorMin = title->transform().anchorMax = {0.5f, 1};
    title->GetComponent<ui::Text>()->text = text;
    return title;
}
// Call this before adding titles: later siblings are drawn over earlier ones, so a ribbon made
// afterwards would cover the writing.
void Ribbon(GameObject* frame) {
    GameObject* ribbon = SceneKit::Make("Ribbon", frame, {0, 0}, {460, 96});
    ribbon->transform().anchorMin = ribbon->transform().anchorMax = {0.5f, 1};
    SceneKit::Picture(ribbon, "Panel_Header");
}

// A settings row: its label on the left, its switch on the right; the whole
// row takes the tap.

// A column of switch rows: a hidden row closes up.
GameObject* SwitchGroup(GameObject* screen, Vector2 at, Vector2 size) {
    // Two objects of one size: settingOption holds the place on the screen, and OptionGroup inside
    // it carries the layout. The inner one is returned, so rows added to it are lined up.
    GameObject* group = SceneKit::Make("OptionGroup", SceneKit::Make("settingOption", screen, at, size), {}, size);
    auto* column = group->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 16;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    return group;
}

// The handlers made here and in the builders below keep gc by reference, so the controller has to
// outlive the buttons.
void BuildPauseScreen(GameObject* canvas, GameController& gc) {
    gc.pauseScreen = Screen(canvas, "PauseScreen");
    GameObject* panel = MakePanel(gc.pauseScreen, {720, 820});
    Ribbon(panel);
    TopTitle(panel, "Title", "PAUSED");
    // Three rows of 96 with two gaps of 16 take 320 of the 330 units.
    GameObject* group = SwitchGroup(gc.pauseScreen, {0, 90}, {560, 330});
    const SwitchRow switches[] = {{"FastMoveCheckBox", "FAST MOVE", &ButtonController::OnFastMoveClicked},
                                  {"VibrationCheckBox", "VIBRATION", &ButtonController::OnVibrationClicked},
                                  {"SoundCheckBox", "SOUND", &ButtonController::OnAllSoundClicked}};
    for (const SwitchRow& row : switches) BindSwitch(row, group);
    // The three arrays run in parallel: entry b gives the name, icon and colour of one button, at
    // x -190, 0 and 190. The buttons share one handler, which gets only the pressed object to tell
    // them apart.
    const char* names[] = {"Resume", "Restart", "Menu"};
    const char* icons[] = {"Icon_Play", "Icon_Restart", "Icon_Home"};
    const char* colours[] = {"Green", "Orange", "Blue"};
    for (int b = 0; b < 3; ++b)
        OnTap(MakeIconButton(names[b], panel, {-190.f + 190 * b, -270}, colours[b], icons[b], 150),
              [&gc](GameObject* pressed) { gc.OnPauseScreenButtonClick(pressed); });
}

// Builds the list of four seats and, over it, the popup that asks about one of them. A tap on a
// seat goes to ShowRemovePopup with that slot, and the popup's answer goes to
// OnYesNoButtonClicked.
void BuildRemovePlayer(GameObject* canvas, GameController& gc) {
    gc.removePlayerScreen = Screen(canvas, "RemovePlayerScreen");
    GameObject* panel = MakePanel(gc.removePlayerScreen, {700, 760});
    Ribbon(panel);
    TopTitle(panel, "Title", "REMOVE PLAYER");
    // Slots count from 1 and go down by 140, at y 180, 40, -100 and -240; being 116 high, they
    // leave gaps of 24.
    for (int n = 1; n <= 4; ++n) {
        GameObject* slot = MakeButton("RemovePlayer" + std::to_string(n), gc.removePlayerScreen,
                                      {0, 320.f - 140 * n}, "Button_Gray", {580, 116});
        // A CanvasGroup acts on the slot as a whole: IsInteractable asks it, so the slot can be
        // shut off without touching the button's own flag.
        slot->AddComponent<ui::CanvasGroup>();
        SceneKit::Picture(SceneKit::Make("Player", slot, {-220, 0}, {35, 35}), "Token_Blue");
        MakeText("Text", slot, {30, 0}, 44, {400, 70});
        OnTap(slot, [&gc](GameObject* pressed) { gc.ShowRemovePopup(pressed); });
    }
    OnTap(MakeIconButton("BackButton", panel, {320, 350}, "Red", "Icon_Close", 90),
          [&gc](GameObject*) { gc.HideRemovePlayerScreen(); });

    GameObject* popup = Screen(canvas, "RemovePlayerPopup");
    gc.removePlayerPopup = popup;
    GameObject* frame = MakePanel(popup, {720, 560});
    Ribbon(frame);
    TopTitle(frame, "title", "");
    MakeText("Text", SceneKit::Make("PopupPanel", popup, {0, 60}, {640, 160}), {}, 40, {640, 120});
    GameObject* detail = SceneKit::Make("RemovePlayerDetail", popup, {0, -30}, {400, 80});
    SceneKit::Picture(SceneKit::Make("ring", detail, {}, {400, 80}), "Panel_Dark", engine::Color::White().WithAlpha(0.3f));
    SceneKit::Picture(SceneKit::Make("playerImage", detail, {-80, 0}, {28, 28}), "Token_Blue");
    MakeText("playerName", detail, {30, 0}, 40, {260, 60});
    // The switches span -185 to 145, the same middle of the popup where the text and the player
    // detail lie, so shown together they would overlap.
    GameObject* group = SwitchGroup(popup, {0, -20}, {560, 330});
    const SwitchRow switches[] = {{"GameChatCheckBox", "GAME CHAT", &ButtonController::OnGameChatClicked},
                                  {"SmileysCheckBox", "SMILEYS", &ButtonController::OnSmileysClicked},
                                  {"VibrationCheckBox", "VIBRATION", &ButtonController::OnVibrationClicked}};
    for (const SwitchRow& row : switches) BindSwitch(row, group);
    const char* answers[][3] = {{"YesButton", "Button_Red", "YES"}, {"NoButton", "Button_Green", "NO"}};
    for (const auto& [answer, sprite, label] : answers) {
        // The first letter picks the side: YesButton goes to x = -150, a name with another first
        // letter to 150.
        GameObject* button = MakeButton(answer, popup, {answer[0] == 'Y' ? -150.f : 150.f, -200}, sprite, {240, 100});
        SceneKit::Label(button, "Label", label, 44, {}, {240, 100});
        // Unlike the other handlers, this one passes on the button's name, copied into the lambda
        // as a string, and ignores the pressed object.
        OnTap(button, [&gc, answer = std::string(answer)](GameObject*) { gc.OnYesNoButtonClicked(answer); });
    }
}

// Lays out the parts for computer, online and local matches around one frame. Of these, only the
// five titles and the four ranking entries are switched off here.
void BuildResults(GameObject* canvas, GameController& gc) {
    GameObject* gameOver = Screen(canvas, "GameOverScreen");
    GameObject* frame = MakePanel(gameOver, {480, 420}, {0, kResultsY});
    Ribbon(frame);
    // The titles share one spot on the ribbon. Their names are written again in the Find calls and
    // in the whitening loop below, so a rename has to be made in each place: Find gives null for
    // an unknown name, and the result is used unchecked.
    for (const char* title : {"onlineWinTitle", "onlineLoseTitle", "coumputerWinTitle", "coumputerLoseTitle", "localTitle"})
        TopTitle(frame, title, "")->SetActive(false);
    frame->Find("coumputerWinTitle")->GetComponent<ui::Text>()->text = "YOU WON";
    frame->Find("coumputerLoseTitle")->GetComponent<ui::Text>()->text = "YOU LOST";
    frame->Find("localTitle")->GetComponent<ui::Text>()->text = "RESULTS";
    // The results buttons, told apart by name.
    const char* resultButtons[] = {"ShareButton", "RestartButton", "MenuButton"};
    const char* resultIcons[] = {"Icon_Share", "Icon_Restart", "Icon_Home"};
    const char* resultColours[] = {"Blue", "Green", "Orange"};
    for (int b = 0; b < 3; ++b) {
        // On the frame's bottom edge, whatever its height.
        GameObject* button =
            MakeIconButton(resultButtons[b], frame, {-140.f + 140 * b, -20}, resultColours[b], resultIcons[b], 110);
        // With the anchors moved to the bottom edge, the y of -20 counts from there: the frame
        // ends at -510 - 210 = -720, so the buttons are centred at -740.
        button->transform().anchorMin = button->transform().anchorMax = {0.5f, 0};
        // The false leaves out the click sound that OnTap plays by default.
        OnTap(button, [&gc](GameObject* pressed) { gc.OnGameOverScreenButtonClick(pressed); }, false);
    }
    // Wins and losses against the computer, each under its word.
    for (const auto& [name, count, word, x] : {std::tuple{"CompWin", "WinCount", "WINS", -110.f},
                                                std::tuple{"CompLose", "LoseCount", "LOSSES", 110.f}}) {
        // Both tallies lie at y = -510 - 85 = -595, wins left of the middle and losses right.
        GameObject* tally = SceneKit::Make(name, gameOver, {x, kResultsY - 85}, {200, 90});
        SceneKit::Label(tally, "Word", word, 28, {0, 19}, {200, 36});
        MakeText(count, tally, {0, -19}, 40, {200, 50});
    }
    // Names repeat on this screen: winningCoins is used twice and coinText three times. Look them
    // up through their parent, not from the top of the screen.
    GameObject* coins = SceneKit::Make("winningCoins", SceneKit::Make("CompPrize", gameOver, {0, kResultsY - 22}));
    SceneKit::Picture(SceneKit::Make("Coin", coins, {-70, 0}, {50, 50}), "Icon_Coin");
    MakeText("coinText", coins, {30, 0}, 40, {160, 50});
    // An online winner's place, prize and fast-play bonus, or the note that the others left.
    GameObject* details = SceneKit::Make("WinningDetails", gameOver, {0, kResultsY});
    GameObject* rank = MakeText("winningRank", details, {-120, 40}, 56, {120, 70});
    // Hangs from the rank's text at its upper right, so it moves and hides with it.
    MakeText("appo", rank, {50, 12}, 24, {50, 30});
    GameObject* prize = SceneKit::Make("winningCoins", details, {60, 40}, {220, 60});
    SceneKit::Picture(SceneKit::Make("Coin", prize, {-80, 0}, {44, 44}), "Icon_Coin");
    MakeText("coinText", prize, {20, 0}, 40, {160, 50});
    GameObject* fast = SceneKit::Make("fastPlayCoins", details, {0, -40}, {420, 56});
    SceneKit::Picture(SceneKit::Make("Timer", fast, {-180, 0}, {36, 36}), "Icon_Timer");
    MakeClock("gameTime", fast, {-100, 0}, 30, "mm", "ss");
    SceneKit::Picture(SceneKit::Make("Coin", fast, {40, 0}, {36, 36}), "Icon_Coin");
    MakeText("coinText", fast, {120, 0}, 32, {140, 44});
    // Lies on the same spot as fastPlayCoins, so only one of the two can be read at a time.
    MakeText("opponentLeft", details, {0, -40}, 28, {420, 44})->GetComponent<ui::Text>()->text =
        "Your opponents left the table";
    GameObject* ranking = SceneKit::Make("WinnerList", gameOver, {0, kResultsY - 20}, {450, 320});
    MakeClock("gameTime", ranking, {160, 180}, 32, "mm", "ss");
    // Entries are at y 30, -25, -80 and -135; 52 high in steps of 55, they leave gaps of 3. Each
    // stays hidden until it is activated.
    for (int k = 1; k <= 4; ++k) {
        GameObject* entry = SceneKit::Make("Player" + std::to_string(k), ranking, {0, 85.f - 55 * k}, {420, 52});
        SceneKit::Picture(SceneKit::Make("Trophy", entry, {-180, 0}, {48, 48}), "Trophy_1");
        SceneKit::Picture(SceneKit::Make("PlayerImage", entry, {-120, 0}, {44, 44}), "Token_Blue");
        MakeText("WinnerName", entry, {0, 0}, 32, {200, 50});
        GameObject* time = MakeClock("gameTime", entry, {150, 0}, 30, "mm", "ss");
        // The crown is a child of the entry's clock, 34 above its centre, so hiding the clock
        // hides the crown too.
        SceneKit::Picture(SceneKit::Make("crown", time, {0, 34}, {34, 24}), "Crown");
        entry->SetActive(false);
    }
    gc.gameOverScreen = gameOver;
    gc.WinCup = SceneKit::Make("WinCup", frame, {0, 50}, {100, 100});
    SceneKit::Picture(gc.WinCup, "Trophy_1");
    // Comes after the texts are made, since Ink colours just those it finds at the time of the
    // call.
    Ink(gameOver);
    // Ink has darkened the titles as well; they stand on the ribbon and are turned white again, so
    // this loop has to follow it.
    for (const char* title : {"onlineWinTitle", "onlineLoseTitle", "coumputerWinTitle", "coumputerLoseTitle", "localTitle"})
        frame->Find(title)->GetComponent<ui::Text>()->color = engine::Color::White();

    // The final board, moved here when the results open.
    gc.GameOverSS = Screen(canvas, "GameOverSS");
    // Left empty here. Its screen is made after gameOver, so what is put into it lies over the
    // results.
    SceneKit::Make("ss", gc.GameOverSS);
    gc.RateUsScreen = RatePopup::Build("RateUsScreen", canvas, Handler(&ButtonController::OnRateNowClicked));
}

}  // namespace

// In the 560 wide row the label spans -270 to 90 and the switch 125 to 275, so the two never
// touch.
GameObject* MakeSwitch(const std::string& name, const std::string& label, GameObject* group) {
    GameObject* row = SceneKit::Make(name, group, {}, {560, 96});
    SceneKit::Label(row, "Label", label, 40, {-90, 0}, {360, 80}, SceneKit::kInk)->alignment = ui::TextAnchor::MiddleLeft;
    SceneKit::Picture(SceneKit::Make("Background", row, {200, 0}, {150, 82}), "Toggle_Off");
    auto* toggle = row->AddComponent<ui::Toggle>();
    // Toggle_On lies exactly over Toggle_Off. Toggle enables its graphic only while it is on, so
    // the upper picture covers the lower one or uncovers it, and the lower is never switched.
    toggle->graphic = SceneKit::Picture(SceneKit::Make("Checkmark", row, {200, 0}, {150, 82}), "Toggle_On");
    return row;
}

GameObject* BindSwitch(const SwitchRow& row, GameObject* group) {
    GameObject* box = MakeSwitch(row.name, row.label, group);
    auto* toggle = box->GetComponent<ui::Toggle>();
    // The new value is ignored because the handler gets the toggle itself, whose isOn() already
    // holds it: Set stores the state before it raises the event. A toggle starts on, so turning it
    // off with SetIsOn while loading a setting runs the handler too; SetIsOnWithoutNotify does
    // not.
    toggle->onValueChanged.AddListener([toggle, handler = row.handler](bool) {
        // The dispatcher is looked up at each change, not when the row is built, so the row may be
        // made before it. While there is none, the change goes to no handler.
        if (ButtonController::_instance != nullptr) (ButtonController::_instance->*handler)(*toggle);
    });
    return box;
}

void BuildLoadingOverlay(GameObject* canvas, GameController& gc) {
    GameObject* loading = Screen(canvas, "GameLoadingScreen");
    SceneKit::Picture(loading, "Background");
    // Measured in fifteenths of the board's 800 units: a corner is 6 of them, 320 wide, and its
    // centre is 4.5 of them, 240, from the middle. It spans 80 to 400 and so ends at the board's
    // edge.
    constexpr float size = 800, yard = size * 6 / 15, at = size * 4.5f / 15;
    GameObject* board = SceneKit::Make("Board", loading, {0, 140}, {size, size});
    SceneKit::Picture(board, "Board_Plain");
    // Clockwise from the lower left. The order goes with GameObj::COLORS: entry j - 1 of both
    // makes "layout" j, so changing one alone puts colours in the wrong corners.
    const Vector2 corners[] = {{-at, -at}, {-at, at}, {at, at}, {at, -at}};
    for (int j = 1; j <= 4; ++j)
        SceneKit::Picture(SceneKit::Make("layout" + std::to_string(j), board, corners[j - 1], {yard, yard}),
                          "HomeBase_" + ArtColour(GameObj::COLORS[j - 1]));
    GameObject* instruction = SceneKit::Make("loadingInstruction", loading, {0, -420}, {900, 240});
    // The two titles share one spot, so showing one means hiding the other.
    SceneKit::Label(instruction, "offlineTitle", "OFFLINE MATCH", 72, {0, 50}, {900, 100});
    SceneKit::Label(instruction, "onlineTitle", "ONLINE MATCH", 72, {0, 50}, {900, 100});
    SceneKit::Label(instruction, "Tip", "Throw a six to bring a token out", 40, {0, -50}, {900, 60});
    loading->SetActive(false);
    gc.GameLoadingScreen = loading;
}

// The order of building is the order of stacking: the results lowest, then the pause panel, the
// remove-player screen and its popup, the tap patch and, on top, the toast. The inking waits until
// the panels are complete.
void BuildScreens(GameObject* canvas, GameController& gc) {
    BuildResults(canvas, gc);
    BuildPauseScreen(canvas, gc);
    BuildRemovePlayer(canvas, gc);
    Ink(gc.pauseScreen);
    Ink(gc.removePlayerScreen);
    Ink(gc.removePlayerPopup);
    // The popup names its title in lower case, the other two with a capital. Both paths are tried
    // on each panel, and the one that is not there gives null and is passed over.
    for (GameObject* panel : {gc.pauseScreen, gc.removePlayerScreen, gc.removePlayerPopup})
        for (const char* title : {"Frame/Title", "Frame/title"})
            if (GameObject* o = panel->Find(title)) o->GetComponent<ui::Text>()->color = engine::Color::White();

    GameObject* patch = Screen(canvas, "TapDisablePatch");
    // A clear fill cannot be seen but still takes presses, so while the patch is active the
    // screens under it get no taps.
    SceneKit::Fill(patch, engine::Color::Clear());
    gc.tapDisablePatch = patch;
    gc._toastObj = SceneKit::Make("Toast", canvas);
}

}  // namespace scenes::board
