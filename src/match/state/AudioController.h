#pragma once
// The scene's sound-effect player: one effect source on its own object and
// the clips the scene supplies. Effects sound only while "IsSound" reads 0,
// read at each call; two effects asked at once both sound.

#include "engine/Behaviour.h"
#include "media/AudioClip.h"

namespace media {
class AudioSource;
}

class AudioController : public engine::Behaviour {
public:
    static inline thread_local AudioController* _instance = nullptr;

    media::AudioSource* audioSource = nullptr;
    media::AudioClipPtr _click, _intro, _jump, _kill, _safe, _actived, _dice, _win, _success, _gameover, _fastmove,
        _chatReceived, _chatNotification, _coins;

    void Awake() override;
    void OnDestroy() override;

    // No clip: silence.
    void PlaySoundClip(const media::AudioClipPtr& _clip);
    // Cuts every effect still sounding (the capture's ends with the token's trip home).
    void StopKillSound();

    void PlayClickSound() { PlaySoundClip(_click); }
    void PlayIntroSound() { PlaySoundClip(_intro); }
    void PlayJumpSound() { PlaySoundClip(_jump); }
    void PlayKillSound() { PlaySoundClip(_kill); }
    void PlaySafeSound() { PlaySoundClip(_safe); }
    void PlayActiveSound() { PlaySoundClip(_actived); }
    void PlayDiceSound() { PlaySoundClip(_dice); }
    void PlayWinSound() { PlaySoundClip(_win); }
    void PlaySuccessSound() { PlaySoundClip(_success); }
    void PlayGameOverSound() { PlaySoundClip(_gameover); }
    void PlayFastMoveSound() { PlaySoundClip(_fastmove); }
    void PlayChatReceivedSound() { PlaySoundClip(_chatReceived); }
    void PlayChatNotificationSound() { PlaySoundClip(_chatNotification); }
    void PlayCoinSound() { PlaySoundClip(_coins); }

    // Every effect clip from the sound catalogue.
    void UseCatalogueClips();
};
