#pragma once
// The online objects of the board scene: the player-search screen, the seat
// panel's pictures, coins, missed-turn marks and smiley buttons, and the
// prize and statistics cards, and the screens of a failing connection.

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
// The connection check, the waiting spinner and the three endings of a failing connection, over everything.
void BuildLudoBoardRecovery(engine::GameObject* canvas, MultiplayerController& online);

}  // namespace scenes
