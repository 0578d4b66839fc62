// The online board's screens of a failing connection: the connection check
// and the waiting spinner, and the three endings (connection time-out,
// opponent left, coins returned).

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/state/GameManager.h"
#include "online/MultiplayerController.h"
#include "scenes/LudoBoardOnline.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

// A dimmed card with a turning ring ("loader") over its text.
GameObject* Spinner(GameObject* canvas, const std::string& name, const std::string& text) {
    GameObject* screen = SceneKit::Layer(name, canvas, true);
    GameObject* card = SceneKit::Make("Frame", screen, {}, {700, 420});
    SceneKit::Picture(card, "Panel_Dark");
    SceneKit::Label(card, "Text", text, 48, {0, -110}, {640, 90});
    GameObject* loader = SceneKit::Make("loader", screen, {0, 50}, {140, 140});
    ui::Image* ring = SceneKit::Picture(loader, "Ring");
    ring->type = ui::Image::Type::Filled;
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    ring->fillAmount = 0.75f;
    return screen;
}

// A coin and an amount, centred under `parent`'s middle.
void CoinRow(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* row = SceneKit::Make(name, parent, at, {320, 70});
    SceneKit::Picture(SceneKit::Make("Coin", row, {-80, 0}, {60, 60}), "Icon_Coin");
    SceneKit::Label(row, "coinText", "0", 52, {40, 0}, {200, 70}, SceneKit::kInk);
}

void Tally(GameObject* parent, const char* name, const char* count, const char* word, float x, float y) {
    GameObject* tally = SceneKit::Make(name, parent, {x, y}, {220, 100});
    SceneKit::Label(tally, "Word", word, 30, {0, 22}, {220, 40}, SceneKit::kInk);
    SceneKit::Label(tally, count, "0", 44, {0, -22}, {220, 56}, SceneKit::kInk);
}

// An ending's popup: its title, its message and the button home.
GameObject* Ending(GameObject* canvas, const std::string& name, Vector2 size, const std::string& title,
                   const std::string& message) {
    GameObject* screen = SceneKit::Popup(name, canvas, size, title);
    GameObject* frame = screen->Find("Frame");
    SceneKit::Label(frame, "Message", message, 38, {0, size.y / 2 - 200}, {size.x - 80, 120}, SceneKit::kInk);
    SceneKit::Button("HomeButton", frame, {0, -size.y / 2 + 90}, {300, 110}, "Button_Green", "OK", [] {
        GameManager::DisconnectPhoton();
        engine::World::Current().LoadScene("IntroScreen");
    });
    return screen;
}

}  // namespace

void BuildLudoBoardRecovery(GameObject* canvas, MultiplayerController& online) {
    online.TimeOutLoader = Spinner(canvas, "TimeOutLoader", "Please wait");
    online.ConnectionCheck = Spinner(canvas, "ConnectionCheck", "Checking connection");

    online.connectionTimeoutScreen =
        Ending(canvas, "ConnectionTimeoutScreen", {760, 440}, "Connection Lost", "Server Connection Failed");

    GameObject* left = Ending(canvas, "Player2Timeout", {760, 720}, "You Won", "Your opponent left the table");
    // The texts the ending fills hang from the screen itself; the frame lies centred under them.
    CoinRow(SceneKit::Make("WinningDetails", left, {0, 40}, {320, 70}), "winningCoins", {});
    Tally(left, "CompWin", "WinCount", "WINS", -130, -90);
    Tally(left, "CompLose", "LoseCount", "LOSSES", 130, -90);
    online.Player2Timeout = left;

    GameObject* returned = Ending(canvas, "CoinReturnedScreen", {760, 600}, "Coins Returned",
                                  "The match could not go on.\nYour entry coins are back.");
    CoinRow(SceneKit::Make("Details", returned, {0, -20}, {320, 70}), "returnedCoins", {});
    online.coinReturnedScreen = returned;

    for (GameObject* screen : {online.TimeOutLoader, online.ConnectionCheck, online.connectionTimeoutScreen,
                               online.Player2Timeout, online.coinReturnedScreen})
        screen->SetActive(false);
}

}  // namespace scenes
