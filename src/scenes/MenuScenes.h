#pragma once
// The menu scenes: the loading scene (the first scene of the game), the intro
// menu "IntroScreen", the game selection "GameSelection" and the rules pager
// "InfoScreen".

namespace scenes {

void RegisterLoadingScene();
void RegisterIntroScene();
void RegisterGameSelectionScene();
void RegisterInfoScene();

}  // namespace scenes

namespace engine {
class GameObject;
}
class GameSelectionController;

namespace scenes {

// The game selection's lobby of online tables with its not-enough-coins
// popup, over the mode pages; it also supplies the tables' entry fees.
void BuildLobbyScreen(engine::GameObject* canvas, GameSelectionController& selection);
// The private room's create and join screens, in the place of the private
// page and under the colour picker.
void BuildRoomScreens(engine::GameObject* canvas, GameSelectionController& selection);

}  // namespace scenes
