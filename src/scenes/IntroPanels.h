#pragma once
// The intro's leaderboard and more-games panels, the menu's two round
// buttons that open them above the bottom corners' buttons, and the menu's
// share of the game.

namespace engine {
class GameObject;
}
class IntroController;

namespace scenes {

void BuildIntroPanels(engine::GameObject* canvas, IntroController& intro);

}  // namespace scenes
