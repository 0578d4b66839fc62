#pragma once
// Where sources send their sound: one device per World (AudioSystem.h). The
// headless device records (SilentAudioDevice.h); the desktop host installs
// one that mixes the clips' samples.
//
// A voice is one playing of one clip by one source. The source decides when
// a voice ends (its clip's length on the virtual clock, AudioSource.h), so a
// device is told of starts and stops but never asked whether a voice is done;
// a voice that ends by itself gets no Stop.

#include <cstdint>
#include <string>

#include "media/AudioClip.h"

namespace media {

struct AudioVoice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    std::string source;  // path of the source's object
    bool loop = false;
    bool oneShot = false;
    float volume = 1;  // 0 while the source is muted
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // The voice starts at the beginning of its clip.
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(const AudioVoice& voice) = 0;
    virtual void SetPaused(const AudioVoice& voice, bool paused) = 0;
    // The voice's volume changed (`voice.volume` holds the new one).
    virtual void SetVolume(const AudioVoice& voice) = 0;
};

}  // namespace media
