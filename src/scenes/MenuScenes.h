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
