/*
 * Builds the screens for choosing a game: one for creating a private room, one for joining a room
 * by code, and the lobby with its list of tables. Each tree is switched off and its root stored in
 * the GameSelectionController. The fee table feeds both the GameManager's amounts and the number
 * of lobby rows, which keeps the two in step. Texts that depend on the game start empty or with a
 * placeholder and are reached by object name, so a renamed object must be renamed wherever it is
 * looked up.
 */
#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "frontend/RoomCodeTextController.h"
#include "match/state/GameManager.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

// Row "lobby1" belongs to the first fee, "lobby2" to the second and so on. Five rows take 5 * 170
// + 4 * 24 = 946 units of the 1060 high viewport; a sixth would need 1140 and be cut off by the
// mask.
constexpr double kEntryFees[] = {500, 1000, 2500, 5000, 10000};

// Raycasts are off, so an icon on a button doesn't swallow the press meant for it.
GameObject* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at, float size) {
    GameObject* icon = SceneKit::Make(name, parent, at, {size, size});
    SceneKit::Picture(icon, sprite)->raycastTarget = false;
    return icon;
}

// One table: its fee and its first prize, the whole row a button.
void Row(GameObject* content, int n) {
    // The rows share one handler, and here only the name's number tells them apart, so it has to
    // match the fee's place in the table.
    GameObject* row = SceneKit::Button("lobby" + std::to_string(n), content, {}, {820, 170}, "Panel_Dark", "",
                                       Handler(&ButtonController::OnLobbySelected));
    GameObject* entry = SceneKit::Make("entryAmount", row, {-230, 0}, {300, 120});
    Icon(entry, "img", "Icon_Coin", {-110, 0}, 70);
    SceneKit::Label(entry, "entryValue", "", 48, {40, 0}, {230, 80});
    GameObject* win = SceneKit::Make("winAmount", row, {90, 0}, {300, 120});
    Icon(win, "img", "Trophy_1", {-110, 0}, 80);
    SceneKit::Label(win, "winValue", "", 48, {40, 0}, {230, 80}, engine::Color{1.f, 0.8f, 0.2f, 1});
    GameObject* play = SceneKit::Make("play", row, {320, 0}, {150, 90});
    // Looks like a button but is only a picture; without raycasts the press falls through to the
    // row.
    SceneKit::Picture(play, "Button_Green")->raycastTarget = false;
    SceneKit::Label(play, "Label", "PLAY", 36, {}, {150, 90});
}

// Made as a child of the lobby screen, so it can only be seen while that screen is active, even
// when switched on itself.
GameObject* LowCoinPopup(GameObject* screen) {
    GameObject* popup = SceneKit::Popup("LowCoinScreens", screen, {760, 460}, "No Enough Coins");
    Icon(popup->Find("Frame"), "coin", "Icon_Coin", {0, 20}, 140);
    SceneKit::Button("OkButton", popup->Find("Frame"), {-170, -150}, {240, 100}, "Button_Gray", "OK",
                     Handler(&ButtonController::OnBackButtonClicked));
    // Opens the coins panel over this popup; closing the panel closes both.
    SceneKit::Button("MoreCoinsButton", popup->Find("Frame"), {130, -150}, {380, 100}, "Button_Green", "FREE COINS",
                     Handler(&ButtonController::OnMoreCoinsClicked));
    popup->SetActive(false);
    return popup;
}

// A private room's screen in the place of the private page: its title, and the code box at the top.
GameObject* RoomScreen(GameObject* canvas, const std::string& name, const std::string& box) {
    // Both room screens use this place and size, so they cover each other and only one should be
    // active. The title's offset of 880 is far above the panel's half height of 530, which puts it
    // on the background over the panel.
    GameObject* screen = SceneKit::Make(name, canvas, {0, -30}, {1000, 1060});
    SceneKit::Picture(screen, "Panel");
    SceneKit::Label(screen, "playerNumberTitle", "2 PLAYERS", 80, {0, 880}, {700, 120});
    SceneKit::Label(screen, "codeTitle", "ROOM CODE", 48, {0, 430}, {600, 70}, SceneKit::kInk);
    // The box's name comes from the caller, which uses it to find the box again and fill it with
    // either a plain text or an input field.
    GameObject* code = SceneKit::Make(box, screen, {0, 320}, {600, 140});
    SceneKit::Picture(code, "Panel_Dark");
    screen->SetActive(false);
    return screen;
}

}  // namespace

void BuildRoomScreens(GameObject* canvas, GameSelectionController& selection) {
    GameObject* create = RoomScreen(canvas, "CreateRoomScreen", "RoomCodeBox");
    SceneKit::Label(create->Find("RoomCodeBox"), "RoomCodeText", "", 80, {}, {580, 120}, engine::Color{1.f, 0.8f, 0.2f, 1});
    SceneKit::Button("playButton", create, {0, -440}, {620, 130}, "Button_Green", "PLAY",
                     Handler(&ButtonController::OnJoinOwnRoom));
    GameObject* share = SceneKit::Button("ShareButton", create, {0, 160}, {460, 110}, "Button_Blue", "",
                                         Handler(&ButtonController::OnRoomSharedClicked));
    // The button's own caption is left empty so that icon and label can share its width: the icon
    // ends at -132 and the label's box begins at -120.
    Icon(share, "icon", "Icon_Share", {-160, 0}, 56);
    SceneKit::Label(share, "Label", "SHARE CODE", 42, {35, 0}, {310, 100});
    selection.createRoomScreen = create;

    GameObject* join = RoomScreen(canvas, "JoinRoomScreen", "InputField");
    GameObject* field = join->Find("InputField");
    auto* input = field->AddComponent<ui::InputField>();
    input->contentType = ui::InputField::ContentType::IntegerNumber;
    // The same constant the code's length is defined by, so the field can't take more digits than
    // a whole code has.
    input->characterLimit = RoomCodeTextController::kCodeLength;
    input->textComponent = SceneKit::Label(field, "Text", "", 80, {}, {580, 120});
    // A child of the text, so the caret's position is measured in the text's own box.
    input->caret = SceneKit::Fill(SceneKit::Make("Caret", &input->textComponent->gameObject(), {}, {4, 90}),
                                  engine::Color::White());
    input->caret->raycastTarget = false;
    GameObject* play = SceneKit::Button("playButton", join, {-90, -450}, {440, 120}, "Button_Green", "JOIN",
                                        Handler(&ButtonController::OnJoinFriendsRoom));
    // The private room's fee, beside the button while a whole code is typed.
    GameObject* fee = SceneKit::Make("entryObject", join, {250, -450}, {200, 60});
    Icon(fee, "img", "Icon_Coin", {-40, 0}, 44);
    SceneKit::Label(fee, "fee", "100", 40, {30, 0}, {120, 56}, SceneKit::kInk);
    auto* length = field->AddComponent<RoomCodeTextController>();
    // The button and the fee are handed over before the listener is added, so CheckLength has both
    // from the first typed digit on.
    length->_joinRoomButton = play;
    length->_joinRoomEntryText = fee;
    // Runs at each change of the text, deletions included. The captured pointers are components of
    // the same field object as the event, so they last as long as it does.
    input->onValueChanged.AddListener([length, input](const std::string&) { length->CheckLength(*input); });
    // Under the colour picker, which the join screen shows over its middle.
    GameObject* saved = SceneKit::Make("previousRoomDetail", join, {0, -310}, {460, 90});
    GameObject* savedRoom = SceneKit::Button("savedRoom", saved, {}, {460, 90}, "Panel_Dark", "",
                                             Handler(&ButtonController::OnJoinLastSavedRoomClicked));
    Icon(savedRoom, "img", "Icon_Restart", {-170, 0}, 56);
    SceneKit::Label(savedRoom, "roomCode", "", 52, {40, 0}, {320, 80});
    selection.joinRoomScreen = join;
}

void BuildLobbyScreen(GameObject* canvas, GameSelectionController& selection) {
    // Replaces the old amounts instead of appending, so building the scene again doesn't double
    // the list. Without a GameManager the step is skipped and the rows are still built.
    if (GameManager::_obj != nullptr) GameManager::_obj->lobbyEntryAmount.assign(std::begin(kEntryFees), std::end(kEntryFees));
    GameObject* screen = SceneKit::Layer("SelectLobbyScreen", canvas, true);
    GameObject* frame = SceneKit::Make("Frame", screen, {0, -30}, {940, 1400});
    SceneKit::Picture(frame, "Panel");
    SceneKit::Label(frame, "playerNumberTitle", "2 PLAYERS", 64, {0, 610}, {700, 100}, SceneKit::kInk);
    SceneKit::Button("CloseButton", frame, {420, 640}, {100, 100}, "Button_Round_Red", "",
                     Handler(&ButtonController::OnBackButtonClicked));
    Icon(frame->Find("CloseButton"), "icon", "Icon_Close", {}, 50);

    // The frame drawn at this scale, so that the controller's width for it, 4.75 times the
    // text and the icon, shows as wide as they are.
    constexpr float kRingScale = 1 / 4.75f;
    GameObject* coins = SceneKit::Make("availableCoins", screen, {0, 480}, {400, 80});
    // The size is divided by the scale that the next line applies: 400 * 4.75 = 1900 wide in its
    // own units, 400 as drawn. A text and icon of 300 together give a width of 1425, drawn as 300
    // again.
    GameObject* ring = SceneKit::Make("ring", coins, {}, {400 / kRingScale, 84 / kRingScale});
    ring->transform().localScale = {kRingScale, kRingScale, 1};
    SceneKit::Picture(ring, "Panel_Dark")->raycastTarget = false;
    // The way to more coins, at the ring's right end as the balance widens it.
    GameObject* more = SceneKit::Button("MoreCoinsButton", ring, {44 / kRingScale, 0}, {84, 84}, "Button_Round_Yellow",
                                        "", Handler(&ButtonController::OnMoreCoinsClicked));
    // Pinned to the ring's right edge, so a wider ring carries the button along. The offset is in
    // ring units: 44 * 4.75 = 209, drawn as 44 beyond the edge.
    more->transform().anchorMin = more->transform().anchorMax = {1, 0.5f};
    // Undoes the ring's scale, or the 84 unit button would be drawn less than 18 units wide.
    more->transform().localScale = {1 / kRingScale, 1 / kRingScale, 1};
    Icon(more, "icon", "Icon_Plus", {}, 48);
    // Hangs from the unscaled parent and not from the ring, so it needs no correction, and being
    // made later it is drawn over the ring.
    Icon(coins, "img", "Icon_Coin", {-100, 0}, 56);
    SceneKit::Label(coins, "coins", "0", 44, {30, 0}, {240, 70});

    GameObject* view = SceneKit::Make("ScrollView", screen, {0, -140}, {860, 1060});
    GameObject* viewport = SceneKit::Make("Viewport", view, {}, {860, 1060});
    // Clips the rows to the viewport's rectangle, so none is drawn over the frame's edge.
    viewport->AddComponent<ui::RectMask2D>();
    GameObject* content = SceneKit::Make("Content", viewport, {}, {860, 1060});
    auto* rows = content->AddComponent<ui::VerticalLayoutGroup>();
    rows->spacing = 24;
    rows->childAlignment = ui::TextAnchor::UpperCenter;
    // Counts from 1 because the row names do. The column stacks the rows in this order, so the
    // cheapest table is on top.
    for (int n = 1; n <= static_cast<int>(std::size(kEntryFees)); ++n) Row(content, n);

    // Built after the list, so that it is drawn over the rows when it opens.
    LowCoinPopup(screen);
    screen->SetActive(false);
    selection.selectLobbyScreen = screen;
}

}  // namespace scenes
