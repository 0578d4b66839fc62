/*
 * Keeps device_ non-null from construction on, since a null SetDevice installs a silent device, so
 * device() can dereference it without a check.
 */
#include "media/AudioSystem.h"

#include "engine/World.h"
#include "media/SilentAudioDevice.h"

namespace media {

AudioSystem::AudioSystem() : device_(std::make_unique<SilentAudioDevice>()) {}

AudioSystem& AudioSystem::Current() { return engine::World::Current().Service<AudioSystem>(); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

}  // namespace media
