/*
 * Plays the scene's effects through a single audio source that Awake adds to the component's own
 * object. Every Play method ends in PlaySoundClip, which reads the sound setting and drops a
 * missing clip, so calls made before the clips are filled in are simply silent.
 */
#include "match/state/AudioController.h"

#include "art/Sounds.h"
#include "engine/GameObject.h"
#include "media/AudioSource.h"
#include "prefs/PlayerPrefs.h"

namespace {
bool SoundOn() { return prefs::PlayerPrefs::GetInt("IsSound") == 0; }
}  // namespace

void AudioController::Awake() {
    _instance = this;
    // Makes the intro sound callable by its name.
    Method("PlayIntroSound", [this] { PlayIntroSound(); });
    gameObject().AddComponent<media::AudioSource>();
    audioSource = GetComponent<media::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->loop = false;
}

void AudioController::OnDestroy() {
    // A later Awake may have taken the pointer over, so only its current holder clears it.
    if (_instance == this) _instance = nullptr;
}

void AudioController::PlaySoundClip(const media::AudioClipPtr& _clip) {
    if (!SoundOn() || _clip == nullptr || audioSource == nullptr) return;
    audioSource->PlayOneShot(_clip);
}

void AudioController::StopKillSound() {
    if (SoundOn() && audioSource != nullptr) audioSource->Stop();
}

// Overwrites all the clip fields, including any the scene had set.
void AudioController::UseCatalogueClips() {
    using art::Sounds;
    _click = Sounds::Get("Click");
    _intro = Sounds::Get("Intro");
    _jump = Sounds::Get("Jump");
    _kill = Sounds::Get("Kill");
    _safe = Sounds::Get("Safe");
    _actived = Sounds::Get("Active");
    _dice = Sounds::Get("Dice");
    _win = Sounds::Get("Win");
    _success = Sounds::Get("Success");
    _gameover = Sounds::Get("GameOver");
    _fastmove = Sounds::Get("FastMove");
    _chatReceived = Sounds::Get("ChatReceived");
    _chatNotification = Sounds::Get("ChatNotification");
    _coins = Sounds::Get("Coins");
}
