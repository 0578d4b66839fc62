#pragma once
// The scene's sound-effect player; effects sound only while "IsSound" is 0.
// A clip is named by the scene; an empty name is silence.

#include <string>

#include "engine/Behaviour.h"

class AudioController : public engine::Behaviour {
public:
    static inline thread_local AudioController* _instance = nullptr;

    std::string _click, _intro, _jump, _kill, _safe, _actived, _dice, _win, _success, _gameover, _fastmove,
        _chatReceived, _chatNotification, _coins;

    void Awake() override;
    void OnDestroy() override;

    void PlaySoundClip(const std::string& _clip);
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
};
