#include "match/state/AudioSources.h"

#include "engine/GameObject.h"
#include "match/state/GameManager.h"
#include "match/state/PersistentInstance.h"
#include "media/AudioSource.h"
#include "prefs/PlayerPrefs.h"

void AudioSources::Awake() {
    PersistentInstance::Claim(_obj, this);
}

void AudioSources::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

void AudioSources::PlayAndStopIntroMusic() {
    if (prefs::PlayerPrefs::GetInt("IsMusic") != 0) {
        StopIntroMusic();
        return;
    }
    GameManager* manager = GameManager::_obj;
    if (manager != nullptr && manager->isBgMusicRunning) return;
    if (introMusic != nullptr) introMusic->Play();
    if (manager != nullptr) manager->isBgMusicRunning = true;
}

void AudioSources::StopIntroMusic() {
    if (introMusic != nullptr) introMusic->Stop();
    if (GameManager::_obj != nullptr) GameManager::_obj->isBgMusicRunning = false;
}
