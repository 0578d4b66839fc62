#pragma once
// The headless audio device: plays nothing and records every start, stop,
// pause and resume with the clip, the source's path and the time, so that
// tests can tell what would have sounded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/AudioDevice.h"

namespace media {

enum class AudioAction { Play, Stop, Pause, Resume };

struct AudioRecord {
    AudioAction action = AudioAction::Play;
    std::string clip;
    std::string source;
    bool loop = false;
    bool oneShot = false;
    float volume = 1;
    double time = 0;          // unscaled seconds since start
    std::int64_t frame = 0;   // the World's frame count
};

class SilentAudioDevice : public AudioDevice {
public:
    // The current World's device when it is a silent one, else null.
    static SilentAudioDevice* Current();

    void Start(const AudioVoice& voice) override { Record(AudioAction::Play, voice); }
    void Stop(const AudioVoice& voice) override { Record(AudioAction::Stop, voice); }
    void SetPaused(const AudioVoice& voice, bool paused) override {
        Record(paused ? AudioAction::Pause : AudioAction::Resume, voice);
    }
    void SetVolume(const AudioVoice&) override {}

    const std::vector<AudioRecord>& records() const { return records_; }
    // How many records of `action` name `clip`.
    int Count(AudioAction action, std::string_view clip) const;
    void Clear() { records_.clear(); }

private:
    void Record(AudioAction action, const AudioVoice& voice);
    std::vector<AudioRecord> records_;
};

}  // namespace media
