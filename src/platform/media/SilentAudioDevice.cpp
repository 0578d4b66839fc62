/*
 * Copies the voice's details into a record at the moment of the call, stamped with unscaled time
 * and frame, so records keep the order of the calls and do not change when the voice does later.
 */
#include "media/SilentAudioDevice.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"
#include "media/AudioSystem.h"

namespace media {

SilentAudioDevice* SilentAudioDevice::Current() {
    return dynamic_cast<SilentAudioDevice*>(&AudioSystem::Current().device());
}

int SilentAudioDevice::Count(AudioAction action, std::string_view clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.action == action && r.clip == clip;
    }));
}

void SilentAudioDevice::Record(AudioAction action, const AudioVoice& voice) {
    // A voice without a clip is recorded under an empty name.
    records_.push_back({action, voice.clip ? voice.clip->name() : std::string(), voice.source, voice.loop,
                        voice.oneShot, voice.volume, engine::Time::unscaledTime(),
                        engine::World::Current().clock().frame});
}

}  // namespace media
