/*
 * Builds the board's chat and smiley interface and hands its pieces to MultiplayerController by
 * filling that object's fields. BuildLudoBoardChat first makes an inactive parent for the
 * templates, which later steps fill with smileys, phrase rows and history rows. It then adds the
 * layers in drawing order, from the thrown smileys at the bottom to the request cards on top.
 * Places beside the seats come from PlaceOf, which reads the board's player icons, so those must
 * be in position beforehand. Presses are passed on to ButtonController.
 */
#include <string>

#include "art/SmileyArt.h"
#include "engine/GameObject.h"
#include "frontend/ScrollExpander.h"
#include "match/GameController.h"
#include "media/AnimationClip.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "online/ChatMessageScript.h"
#include "online/MultiplayerController.h"
#include "online/SmileyAnimationController.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/LudoBoardOnline.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/VerticalLayoutGroup.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

// The smiley layer and the player panel are laid out in units of this many
// canvas units, so that their places read as the table's points.
constexpr float kPanelUnit = 2;
// A smiley 40 units wide comes out 100 canvas units wide under the scaled layer.
constexpr float kSmileyUnit = 2.5f;
constexpr float kSmileyLoop = 0.8f;
// Shared by the phrase rows and the seat bubbles, so a phrase has the same size where it is picked
// and where it pops up.
constexpr int kPhraseFont = 32;

GameObject* Make(const std::string& name, GameObject* parent, Vector2 at = {}, Vector2 size = {100, 100}) {
    return SceneKit::Make(name, parent, at, size);
}

ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 at, Vector2 box,
                Color color = SceneKit::kInk) {
    return SceneKit::Label(parent, name, text, size, at, box, color);
}

void Tap(GameObject* o, std::function<void()> action) {
    // Adds a new Button, so it is meant for objects that have none yet; SeatButtons adds its
    // listener to the existing one instead. The object also needs a graphic that catches presses,
    // which is why some get a transparent fill first.
    o->AddComponent<ui::Button>()->onClick.AddListener(std::move(action));
}

GameObject* Scaled(const std::string& name, GameObject* parent, float scale) {
    // With no size and no offset, children's positions count from the parent's centre in scaled
    // units: at scale 2, a child at {10, 0} sits 20 canvas units out.
    GameObject* o = Make(name, parent, {}, {0, 0});
    o->transform().localScale = {scale, scale, scale};
    return o;
}

// The seat's icon position and its sides: x away from the middle, y away from the board's middle.
struct SeatPlace {
    Vector2 at;
    // Each is -1 or 1, never 0, so adding a multiple moves away from the middle and subtracting
    // one moves toward it.
    float side, up;
};
SeatPlace PlaceOf(const GameController& board, int popup) {
    // Seats count from 1 but playerIcons from 0. An icon at {-400, -700} gives side -1 and up -1;
    // a null icon gives {0, 0}, and a coordinate of 0 counts as right or up. The position is
    // copied now, so later moves of the icon are not followed.
    const GameObject* icon = board.playerIcons[popup - 1];
    const Vector2 at = icon != nullptr ? icon->transform().anchoredPosition : Vector2{};
    return {at, at.x < 0 ? -1.f : 1.f, at.y < 0 ? -1.f : 1.f};
}

// A vertical scroll list: "Viewport" (clipping) and its "Content", which an expander fits to its rows.
GameObject* ScrollList(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    // Returns the content, since rows go there; the outer view is two parents up. The caller adds
    // the layout group that arranges the rows, because the lists differ in that.
    GameObject* view = Make(name, parent, at, size);
    GameObject* viewport = Make("Viewport", view, {}, size);
    viewport->AddComponent<ui::RectMask2D>();
    GameObject* content = Make("Content", viewport, {}, size);
    content->AddComponent<ScrollExpander>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = &viewport->transform();
    scroll->content = &content->transform();
    return content;
}

// Smiley n's state machine: idle until thrown, then its loop, each pass ending in CompletedLoop.
std::shared_ptr<const media::AnimatorController> SmileyController() {
    auto controller = std::make_shared<media::AnimatorController>();
    // A throw has to flip both flags, setting anim and clearing idle. If idle stayed true, the way
    // back to Idle would be open as soon as Anim was reached.
    controller->AddParameter("idle", true);
    controller->AddParameter("anim");
    controller->AddState("Idle");
    media::AnimationClip loop("SmileyLoop", kSmileyLoop, true);
    // The clip repeats by itself and Anim is left only when idle turns true, so ending the loop
    // after some passes is up to whatever receives this event.
    loop.events.push_back({kSmileyLoop, "CompletedLoop"});
    controller->AddState("Anim", std::make_shared<const media::AnimationClip>(std::move(loop)));
    controller->AddTransition("Idle", "Anim", {{"anim", true}});
    controller->AddTransition("Anim", "Idle", {{"idle", true}});
    return controller;
}

// The twelve pair parents in one layer, and the smiley templates.
void SmileyLayer(GameObject* canvas, GameObject* templates, MultiplayerController& online) {
    online._smileyObjectParent = Scaled("Smileys", canvas, kSmileyUnit);
    // Addresses of the fields, so that the loop below can assign them. This array and names share
    // an index and must keep the same order: index 0 is _smileyObjectParent12 and
    // "SmileyParent12". Four seats with three partners each make twelve, as "12" and "21" are
    // separate.
    GameObject** pairs[] = {&online._smileyObjectParent12, &online._smileyObjectParent13, &online._smileyObjectParent14,
                            &online._smileyObjectParent21, &online._smileyObjectParent23, &online._smileyObjectParent24,
                            &online._smileyObjectParent31, &online._smileyObjectParent32, &online._smileyObjectParent34,
                            &online._smileyObjectParent41, &online._smileyObjectParent42, &online._smileyObjectParent43};
    const char* names[] = {"12", "13", "14", "21", "23", "24", "31", "32", "34", "41", "42", "43"};
    for (int i = 0; i < 12; ++i) *pairs[i] = Make(std::string("SmileyParent") + names[i], online._smileyObjectParent, {}, {0, 0});
    // One controller serves all the templates. It is const, so what changes during play is held by
    // each Animator.
    const auto controller = SmileyController();
    for (int n = 1; n <= art::SmileyArt::kCount; ++n) {
        GameObject* smiley = Make("Smiley" + std::to_string(n), templates, {}, {40, 40});
        SceneKit::Picture(smiley, "Smiley_" + std::to_string(n))->raycastTarget = false;
        smiley->AddComponent<media::Animator>(controller);
        smiley->AddComponent<SmileyAnimationController>();
        // Added in number order, so smiley n is at index n - 1 as long as the list was empty
        // before.
        online._smileyObjects.push_back(smiley);
    }
}

// Beside each opponent's seat: its smiley button opens its panel, and its mark blinks while a message waits.
void SeatButtons(GameObject* canvas, const GameController& board, MultiplayerController& online) {
    online.chatReceived = Make("ChatReceived", canvas, {}, {0, 0});
    for (int p = 2; p <= 4; ++p) {
        const std::string k = std::to_string(p);
        // smileysBtns has to be filled before this runs: if it or a seat's button is absent, that
        // seat silently gets no listener, though its mark is still made. The lambda copies k
        // because the loop's string is gone by the time of a press.
        if (GameObject* button = online.smileysBtns != nullptr ? online.smileysBtns->Find("SendSmileysBtn" + k) : nullptr)
            button->GetComponent<ui::Button>()->onClick.AddListener([k] {
                if (ButtonController::_instance != nullptr) ButtonController::_instance->OnSmileyButtonClicked(k);
            });
        const SeatPlace seat = PlaceOf(board, p);
        // Pushed 44 outward on both axes: an icon at {-400, -700} puts the mark at {-444, -744}.
        GameObject* mark = Make("Bubble" + k, online.chatReceived, {seat.at.x + seat.side * 44, seat.at.y + seat.up * 44}, {44, 44});
        // Transparent as well as inactive, so activating the mark is not enough to show it; its
        // alpha has to be raised too.
        SceneKit::Picture(mark, "Icon_Chat", Color::FromBytes(255, 200, 60).WithAlpha(0))->raycastTarget = false;
        mark->SetActive(false);
    }
}

// The quick-chat button, its phrase panel with the row template, and a bubble at every seat.
void QuickChat(GameObject* canvas, GameObject* templates, const GameController& board, MultiplayerController& online) {
    online.sendMsgBtn = Make("SendMessageButton", canvas, {230, -870}, {100, 100});
    SceneKit::Picture(online.sendMsgBtn, "Button_Round_Blue");
    SceneKit::Picture(Make("icon", online.sendMsgBtn, {}, {56, 56}), "Icon_Chat")->raycastTarget = false;
    Tap(online.sendMsgBtn, Handler(&ButtonController::OnSendButtonClicked));

    online.MessagePanel = SceneKit::Layer("MessagePanel", canvas, false);
    // The clear fill catches presses over the whole canvas, so a press outside the box goes to the
    // back handler instead of the board.
    SceneKit::Fill(online.MessagePanel, Color::Clear());
    Tap(online.MessagePanel, Handler(&ButtonController::OnSendMessageBackClicked));
    GameObject* box = Make("MessageBox", online.MessagePanel, {230, -800}, {520, 700});
    // With the pivot on the bottom edge, y -800 is where the box begins and it grows up to -100.
    // That leaves 20 above the send button, whose top is at -820.
    box->transform().pivot = {0.5f, 0};
    SceneKit::Picture(box, "Panel");
    box->AddComponent<ui::Button>();  // a press on the box stays in it
    Label(box, "title", "QUICK CHAT", 36, {0, 300}, {480, 60});
    online._messageBox = box;
    online._messageBoxContent = ScrollList("ScrollView", box, {0, -35}, {480, 580});
    auto* rows = online._messageBoxContent->AddComponent<ui::VerticalLayoutGroup>();
    rows->spacing = 10;
    rows->padding.top = rows->padding.bottom = 6;
    rows->childAlignment = ui::TextAnchor::UpperCenter;

    GameObject* stripe = Make("ChatStripe", templates, {}, {460, 62});
    SceneKit::Picture(stripe, "Panel");
    Label(stripe, "Text", "", kPhraseFont, {}, {440, 56});
    Tap(stripe, Handler(&ButtonController::OnSendMessageClicked));
    stripe->AddComponent<ChatMessageScript>();
    online._chatStripe = stripe;

    online.MessagePops = Make("MessagePops", canvas, {}, {0, 0});
    for (int p = 1; p <= 4; ++p) {
        const SeatPlace seat = PlaceOf(board, p);
        GameObject* bubble = Make("MsgBox" + std::to_string(p), online.MessagePops,
                                  {seat.at.x - seat.side * 110, seat.at.y - seat.up * 80}, {330, 90});
        // Bubbles sit inward of the icon and grow toward the middle: upward from their bottom edge
        // at low seats, downward from their top edge at high ones. An icon at {-400, -700} gives
        // {-290, -620}, and the bubble spans y -620 to -530.
        bubble->transform().pivot = {0.5f, seat.up < 0 ? 0.f : 1.f};
        SceneKit::Picture(bubble, "Panel")->raycastTarget = false;
        Label(bubble, "Text", "", kPhraseFont, {}, {310, 80});
        // The group's alpha covers picture and text together, so one value fades the whole bubble.
        bubble->AddComponent<ui::CanvasGroup>()->alpha = 0;
        bubble->SetActive(false);
    }
}

// Makes the look without a Button component; callers add the press with Tap.
GameObject* SmallButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, const std::string& sprite,
                        const std::string& label, int font) {
    GameObject* button = Make(name, parent, at, size);
    SceneKit::Picture(button, sprite);
    Label(button, "Label", label, font, {}, size, Color::White());
    return button;
}

// The private-chat part of the player panel: the paid request, or the history and the typed message.
void PrivateChatArea(GameObject* box, GameObject* templates, MultiplayerController& online) {
    // The request and the typed area below take up the same part of the box, as alternatives.
    // Which of them is visible is not settled in this function.
    GameObject* request = Make("CustomBtnObjects", box, {0, -70}, {420, 120});
    GameObject* ask = SmallButton("customMessageBtn", request, {0, 0}, {300, 64}, "Button_Green", "PRIVATE CHAT", 20);
    // Moved left to make room for the coin at 90 and the price, whose box ends at 144 in a button
    // that reaches 150.
    ask->Find("Label")->transform().anchoredPosition = {-30, 0};
    SceneKit::Picture(Make("coin", ask, {90, 0}, {24, 24}), "Icon_Coin")->raycastTarget = false;
    Label(ask, "price", "100", 18, {122, 0}, {44, 30}, Color::White());
    Tap(ask, Handler(&ButtonController::OnCustomMessageRequest));

    GameObject* typed = Make("CustomMsgObjects", box, {0, -95}, {420, 200});
    GameObject* content = ScrollList("messageHistory", typed, {0, 30}, {420, 120});
    // ScrollList gave the content, so two steps up lead to the view, which gets the background and
    // stays put while the rows scroll.
    SceneKit::Picture(content->parent()->parent(), "Panel_Dark");
    // Rows hang from the top of the list, however many there are.
    content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0.5f, 1};
    auto* grid = content->AddComponent<ui::GridLayoutGroup>();
    // Rows come every 34 units with the spacing. After the top padding of 8, the third row ends at
    // 106 and fits the 120 high viewport; the fourth ends at 140 and needs scrolling.
    grid->cellSize = {380, 30};
    grid->spacing = {0, 4};
    grid->padding.top = 8;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    online.messageHistoryParent = content;

    // Both history templates have the same child names and differ in object name and name colour,
    // so one piece of code can fill either. Their size matches the grid's cell.
    auto entry = [templates](const char* name, Color nameColour) {
        GameObject* row = Make(name, templates, {}, {380, 30});
        Label(row, "playerName", "", 14, {-130, 0}, {100, 28}, nameColour)->alignment = ui::TextAnchor::MiddleLeft;
        Label(row, "message", "", 14, {55, 0}, {260, 28}, Color::White())->alignment = ui::TextAnchor::MiddleLeft;
        return row;
    };
    online._myMsgBox = entry("myMsgBox", Color::FromBytes(120, 220, 140));
    online._opMsgBox = entry("opMsgBox", Color::FromBytes(255, 210, 90));

    GameObject* field = Make("messageInput", typed, {-45, -60}, {320, 44});
    SceneKit::Picture(field, "Panel_Dark");
    auto* input = field->AddComponent<ui::InputField>();
    // Taken from the controller's constant, so the field and the controller cannot drift apart on
    // the longest message.
    input->characterLimit = static_cast<int>(MultiplayerController::kMaxTypedLength);
    input->textComponent = Label(field, "Text", "", 16, {}, {300, 40}, Color::White());
    input->textComponent->alignment = ui::TextAnchor::MiddleLeft;
    online._messageInputField = input;
    Tap(SmallButton("SendButton", typed, {165, -60}, {80, 44}, "Button_Blue", "SEND", 16),
        Handler(&ButtonController::OnSendCustomMessage));
}

// The player panel: a box pointing at the seat, with the smileys and the private chat.
void PlayerPanel(GameObject* canvas, GameObject* templates, MultiplayerController& online) {
    online.SmileysPanel = SceneKit::Layer("SmileysPanel", canvas, false);
    SceneKit::Fill(online.SmileysPanel, Color::Clear());
    Tap(online.SmileysPanel, Handler(&ButtonController::OnSendSmileyBackClicked));
    GameObject* box = Make("SmileyBox", Scaled("Space", online.SmileysPanel, kPanelUnit), {}, {440, 400});
    box->AddComponent<ui::Button>();  // a press on the box stays in it
    online._smileysBox = box;
    GameObject* frame = Make("Frame", box, {}, {440, 400});
    // A square turned by 45 degrees, made before the panel so that the panel hides the part behind
    // it. In the centre it is wholly covered; moved to an edge, its corner sticks out by up to
    // about 40 units, half the diagonal of 56.
    GameObject* arrow = Make("arrow", frame, {}, {56, 56});
    arrow->transform().localRotationZ = 45;
    SceneKit::Fill(arrow, Color::FromBytes(250, 248, 242))->raycastTarget = false;
    SceneKit::Picture(Make("Panel", frame, {}, {440, 400}), "Panel")->raycastTarget = false;

    Label(box, "title", "SEND A SMILEY", 20, {-90, 172}, {220, 36})->alignment = ui::TextAnchor::MiddleLeft;
    SceneKit::Picture(Make("coin", box, {40, 172}, {22, 22}), "Icon_Coin")->raycastTarget = false;
    Label(box, "price", "10", 18, {70, 172}, {40, 30});
    GameObject* close = Make("BackButton", box, {192, 172}, {40, 40});
    SceneKit::Picture(close, "Button_Round_Red");
    SceneKit::Picture(Make("icon", close, {}, {22, 22}), "Icon_Close")->raycastTarget = false;
    Tap(close, Handler(&ButtonController::OnSendSmileyBackClicked));

    online._smileysBoxContent = ScrollList("ScrollView", box, {0, 100}, {420, 100});
    auto* grid = online._smileysBoxContent->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {100, 48};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells of 100 fit the width of 420 and two rows of 48 fit the height of 100, so the
    // ninth smiley onward needs scrolling.
    grid->constraintCount = 4;
    for (int n = 1; n <= art::SmileyArt::kCount; ++n) {
        const std::string k = std::to_string(n);
        GameObject* button = Make("Smiley" + k, online._smileysBoxContent, {}, {100, 48});
        // The clear fill makes the whole 100 by 48 cell pressable, while the picture, 44 wide,
        // lets presses through to it.
        SceneKit::Fill(button, Color::Clear());
        SceneKit::Picture(Make("img", button, {}, {44, 44}), "Smiley_" + k)->raycastTarget = false;
        Tap(button, [k] {
            if (ButtonController::_instance != nullptr) ButtonController::_instance->OnSmileySelected(k);
        });
    }

    GameObject* block = board::MakeSwitch("BlockCheckBox", "BLOCK", box);
    block->transform().anchoredPosition = {80, 25};
    // Half size cancels kPanelUnit: 2 * 0.5 is 1, so the switch appears at the size MakeSwitch
    // gave it. A change to kPanelUnit needs a matching one here.
    block->transform().localScale = {0.5f, 0.5f, 0.5f};
    auto* toggle = block->GetComponent<ui::Toggle>();
    // Set without notifying and before the listener is added, so building the panel does not reach
    // OnBlockClicked.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddListener([toggle](bool) {
        if (ButtonController::_instance != nullptr) ButtonController::_instance->OnBlockClicked(*toggle);
    });
    PrivateChatArea(box, templates, online);
}

// A request card per seat: who asks, and the three answers.
void RequestCards(GameObject* canvas, MultiplayerController& online) {
    online.messageRequest = Make("MessageRequest", canvas, {}, {0, 0});
    // Indexed by p - 2 for seats 2 to 4. Cards 260 high placed 330 apart leave 70 between them, so
    // three requests can show at once.
    const float ys[] = {330, 0, -330};
    for (int p = 2; p <= 4; ++p) {
        GameObject* card = Make("Frame" + std::to_string(p), online.messageRequest, {0, ys[p - 2]}, {820, 260});
        SceneKit::Picture(card, "Panel");
        GameObject* picture = Make("profilePic", card, {-300, 10}, {150, 150});
        SceneKit::Picture(picture, "Circle", SceneKit::kInk.WithAlpha(0.15f));
        SceneKit::Picture(Make("img", picture, {}, {130, 130}), "Icon_User")->raycastTarget = false;
        GameObject* message = Make("message", card, {80, 70}, {560, 60});
        Label(message, "userName", "", 40, {}, {560, 60})->alignment = ui::TextAnchor::MiddleLeft;
        Label(card, "ask", "wants to chat privately", 30, {80, 15}, {560, 50})->alignment = ui::TextAnchor::MiddleLeft;
        const char* answers[][3] = {{"Accept", "Button_Green", "ACCEPT"}, {"Reject", "Button_Orange", "REJECT"},
                                    {"Block", "Button_Red", "BLOCK"}};
        float x = -100;
        for (const auto& [answer, sprite, label] : answers) {
            // One handler serves the answers of all the cards. Neither seat nor answer is passed
            // here, so the button's object name and its parent card are what tell the presses
            // apart.
            Tap(SmallButton(answer, card, {x, -70}, {180, 76}, sprite, label, 30), Handler(&ButtonController::OnMessageResponse));
            x += 200;
        }
        card->SetActive(false);
    }
}

}  // namespace

void BuildLudoBoardChat(GameObject* canvas, GameController& board, MultiplayerController& online) {
    GameObject* templates = Make("ChatTemplates", canvas, {}, {0, 0});
    // Objects under an inactive parent are neither drawn nor updated, so the templates stay out of
    // sight though they are active themselves. A copy placed under a live parent therefore shows
    // without being switched on.
    templates->SetActive(false);
    SmileyLayer(canvas, templates, online);
    SeatButtons(canvas, board, online);
    QuickChat(canvas, templates, board, online);
    PlayerPanel(canvas, templates, online);
    RequestCards(canvas, online);
}

}  // namespace scenes
