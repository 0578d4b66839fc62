#pragma once
// The music player, kept for the whole run: the background music of the
// menus and the reel music of the online player search, on the two sources
// the loading scene gives it. Music plays only while "IsMusic" reads 0, read
// at each call; GameManager::isBgMusicRunning keeps a second start from
// restarting the background music.

#include "engine/Behaviour.h"

namespace media {
class AudioSource;
}

class AudioSources : public engine::Behaviour {
public:
    static inline thread_local AudioSources* _instance = nullptr;

    // The scene's music sources; none: the music is only tracked.
    media::AudioSource* _bgMusic = nullptr;
    media::AudioSource* reelMusic = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void PlayAndStopIntroMusic();
    void StopIntroMusic();
    // From the beginning with music on; stopped with it off.
    void PlayReelMusic();
    void StopReelMusic();
};
