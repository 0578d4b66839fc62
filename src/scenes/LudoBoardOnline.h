#pragma once
// The online objects of the board scene: the player-search screen, the seat
// panel's pictures, coins, missed-turn marks and smiley buttons, and the
// prize and statistics cards.

namespace engine {
class GameObject;
}
class GameController;
class MultiplayerController;

namespace scenes {

void BuildLudoBoardOnline(engine::GameObject* canvas, GameController& board, MultiplayerController& online);
// The smiley layer, the player panel with its private chat, the quick chat
// and its bubbles, the chat request cards; over the seat panel's buttons.
void BuildLudoBoardChat(engine::GameObject* canvas, GameController& board, MultiplayerController& online);

}  // namespace scenes
