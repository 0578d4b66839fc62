#include "match/state/AudioController.h"

#include "engine/Log.h"
#include "prefs/PlayerPrefs.h"

void AudioController::Awake() {
    _instance = this;
    Method("PlayIntroSound", [this] { PlayIntroSound(); });
}

void AudioController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// No audio output exists yet; the effect is logged so that it can be followed.
void AudioController::PlaySoundClip(const std::string& _clip) {
    if (prefs::PlayerPrefs::GetInt("IsSound") != 0 || _clip.empty()) return;
    engine::LogDebug("sound: ", _clip);
}

void AudioController::StopKillSound() {
    if (prefs::PlayerPrefs::GetInt("IsSound") != 0) return;
    engine::LogDebug("sound: stop");
}
