#pragma once
// The audio of one World: its device and the numbering of voices. A World
// starts with a SilentAudioDevice; the desktop host replaces it with its
// mixer before anything plays.
//
//   media::AudioSystem::Current().SetDevice(std::make_unique<MixerDevice>());

#include <cstdint>
#include <memory>

#include "media/AudioDevice.h"

namespace media {

class AudioSystem {
public:
    AudioSystem();

    // The current World's (engine::World::Service).
    static AudioSystem& Current();

    AudioDevice& device() { return *device_; }
    // Null puts a silent device back. Voices started on the old device are
    // not carried over.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    std::uint64_t NextVoiceId() { return ++lastVoice_; }

private:
    std::unique_ptr<AudioDevice> device_;
    std::uint64_t lastVoice_ = 0;
};

}  // namespace media
