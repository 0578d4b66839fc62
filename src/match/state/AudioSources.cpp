/*
 * Starts and stops the menu and reel music by the stored music setting. The background track's
 * running state is kept in GameManager, so starts and stops must go through these methods to keep
 * that flag in step with the source.
 */
#include "match/state/AudioSources.h"

#include "engine/GameObject.h"
#include "match/state/GameManager.h"
#include "match/state/PersistentInstance.h"
#include "media/AudioSource.h"
#include "prefs/PlayerPrefs.h"

void AudioSources::Awake() {
    // The player search starts the reel by name, half a second after it
    // opens; an invite's answer the menu music, a quarter of a second after.
    Method("PlayReelMusic", [this] { PlayReelMusic(); });
    Method("PlayAndStopIntroMusic", [this] { PlayAndStopIntroMusic(); });
    PersistentInstance::Claim(_instance, this);
}

void AudioSources::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Also serves as the reaction to a changed setting: with music off it stops the track. Without a
// GameManager there is no flag, so each call plays.
void AudioSources::PlayAndStopIntroMusic() {
    if (prefs::PlayerPrefs::GetInt("IsMusic") != 0) {
        StopIntroMusic();
        return;
    }
    GameManager* manager = GameManager::_obj;
    if (manager != nullptr && manager->isBgMusicRunning) return;
    if (_bgMusic != nullptr) _bgMusic->Play();
    if (manager != nullptr) manager->isBgMusicRunning = true;
}

// The flag is cleared even without a source; otherwise the next start would return early.
void AudioSources::StopIntroMusic() {
    if (_bgMusic != nullptr) _bgMusic->Stop();
    if (GameManager::_obj != nullptr) GameManager::_obj->isBgMusicRunning = false;
}

void AudioSources::PlayReelMusic() {
    if (reelMusic == nullptr) return;
    if (prefs::PlayerPrefs::GetInt("IsMusic") != 0)
        reelMusic->Stop();
    else
        reelMusic->Play();
}

void AudioSources::StopReelMusic() {
    if (reelMusic != nullptr) reelMusic->Stop();
}
