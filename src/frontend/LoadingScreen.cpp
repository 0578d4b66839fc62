#include "frontend/LoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localisation.h"
#include "services/FirebaseController.h"
#include "services/ThirdPartyController.h"

namespace {
// The key of the ready callback; it does not belong to the scene's object.
thread_local const char kReadyCallback = 0;
constexpr const char* kReadyOperation = "FirebaseInitialied";

FirebaseController* Firebase() {
    return ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->_firebaseManager : nullptr;
}
}  // namespace

// The stored language is set before any first frame, so the app manager's
// toast texts are translated into it.
void LoadingScreen::Awake() {
    Method("LoadIntroScreen", [this] { LoadIntroScreen(); });
    sdk::Localisation::SetCurrentLanguage(prefs::PlayerPrefs::GetString("LanguageLongName"));
}

void LoadingScreen::Start() {
    GameObj::setPlayerData();
    SaveData::LoadSavedData();
    sdk::Localisation::LocalizeAll();
    Invoke("LoadIntroScreen", kIntroDelay);
    const bool keepLogViewer = BuildSettings::instance != nullptr && BuildSettings::instance->enableLogViewer;
    if (logViewerReporter != nullptr && !keepLogViewer) engine::Destroy(logViewerReporter);
    // A service that became ready before this first frame has run its
    // callbacks already: the event is logged now rather than never.
    if (FirebaseController* firebase = Firebase()) {
        if (firebase->isFirebaseAvailable)
            ThirdPartyController::_instance->LogEvents("Game Started");
        else
            firebase->RegisterFireBaseInitedCallback({&kReadyCallback, kReadyOperation, &LoadingScreen::FirebaseInitialied});
    }
}

void LoadingScreen::FirebaseInitialied() {
    if (FirebaseController* firebase = Firebase()) firebase->UnRegisterFireBaseInitedCallback(&kReadyCallback, kReadyOperation);
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->LogEvents("Game Started");
}

void LoadingScreen::LoadIntroScreen() { engine::SceneManager::LoadScene("IntroScreen"); }
