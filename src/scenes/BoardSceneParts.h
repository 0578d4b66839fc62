#pragma once
// The builders of the board scene's parts and the small helpers they share.
// Positions are canvas units from the parent's centre.

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace ui {
class Toggle;
}
class ButtonController;
class GameController;

namespace scenes::board {

// "BLUE" -> "Blue", as the art catalogue names colours.
std::string ArtColour(const std::string& colour);
// A text that never takes a press from what lies below it.
engine::GameObject* MakeText(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                             int fontSize, engine::Vector2 size = {200, 50});
// Minutes, a colon and seconds ("00:00"), the two numbers named as given.
engine::GameObject* MakeClock(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                              int fontSize, const char* minutes = "minText", const char* seconds = "secText");
// A board button's handler: ignored while more than one finger is down,
// with the click sound unless told, given the pressed (selected) object.
void OnTap(engine::GameObject* o, std::function<void(engine::GameObject*)> action, bool click = true);
engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                               const std::string& sprite, engine::Vector2 size);
// A round button of `colour` with a white icon: it shows on the light panels.
engine::GameObject* MakeIconButton(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                   const std::string& colour, const char* icon, float size = 130);
// A switch row: its label, and the toggle at its right end.
engine::GameObject* MakeSwitch(const std::string& name, const std::string& label, engine::GameObject* group);
struct SwitchRow {
    const char* name;
    const char* label;
    void (ButtonController::*handler)(const ui::Toggle&);
};
// A switch row whose every change, by a tap or from code, goes to its
// handler of the scene's button dispatcher.
engine::GameObject* BindSwitch(const SwitchRow& row, engine::GameObject* group);
// Dark writing for every text under `root` (the panels are light).
void Ink(engine::GameObject* root);

// The seat panels in the bands above and below the board, the pause and
// remove-player buttons and the match clock.
void BuildSeatPanels(engine::GameObject* canvas, GameController& gc);
// The overlay while the match is set up: the board's corners in the seats'
// colours and the kind of match, over the board and its pause button.
void BuildLoadingOverlay(engine::GameObject* canvas, GameController& gc);
// The online match's quit and winner-details buttons, over the overlay.
void BuildOnlineButtons(engine::GameObject* canvas, GameController& gc);
// The pause panel, the remove-player screens, the results with the board's
// picture and the rating popup.
void BuildScreens(engine::GameObject* canvas, GameController& gc);

}  // namespace scenes::board
