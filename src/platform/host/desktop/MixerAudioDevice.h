#pragma once
// The desktop's audio device: each voice plays on an SDL2_mixer channel,
// clips converted once to the mixer's format. Open() gives null when no
// audio device opens; the World then keeps its silent, recording device.

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "media/AudioDevice.h"

namespace host {

class MixerAudioDevice : public media::AudioDevice {
public:
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    void Start(const media::AudioVoice& voice) override;
    void Stop(const media::AudioVoice& voice) override;
    void SetPaused(const media::AudioVoice& voice, bool paused) override;
    void SetVolume(const media::AudioVoice& voice) override;

private:
    MixerAudioDevice() = default;
    Mix_Chunk* ChunkFor(const media::AudioClip& clip);
    // The channel of a voice that still owns it, else -1.
    int ChannelOf(std::uint64_t voice) const;

    struct Chunk {
        std::shared_ptr<const media::AudioSamples> source;  // kept while the chunk lives
        std::unique_ptr<Uint8[]> bytes;
        Mix_Chunk chunk{};
    };
    std::map<const media::AudioSamples*, std::unique_ptr<Chunk>> chunks_;
    std::map<std::uint64_t, int> channels_;  // voice id -> channel
    std::map<int, std::uint64_t> owners_;    // channel -> voice id
    int frequency_ = 0, channelCount_ = 0;
    Uint16 format_ = 0;
};

}  // namespace host
