#pragma once
// The menu music player, kept for the whole run. The music plays only while
// "IsMusic" is 0.

#include "engine/Behaviour.h"

namespace media {
class AudioSource;
}

class AudioSources : public engine::Behaviour {
public:
    static inline thread_local AudioSources* _obj = nullptr;

    // The scene's music source; none: the music is only tracked.
    media::AudioSource* introMusic = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void PlayAndStopIntroMusic();
    void StopIntroMusic();
};
