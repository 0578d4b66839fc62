#include "frontend/LoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"

void LoadingScreen::Awake() { Method("LoadIntroScreen", [this] { LoadIntroScreen(); }); }

void LoadingScreen::Start() {
    GameObj::setPlayerData();
    SaveData::LoadSavedData();
    Invoke("LoadIntroScreen", kIntroDelay);
    const bool keepLogViewer = BuildSettings::instance != nullptr && BuildSettings::instance->enableLogViewer;
    if (logViewerReporter != nullptr && !keepLogViewer) engine::Destroy(logViewerReporter);
}

void LoadingScreen::LoadIntroScreen() { engine::SceneManager::LoadScene("IntroScreen"); }
