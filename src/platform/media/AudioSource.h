#pragma once
// A sound player on a scene object. Play() plays `clip` (restarting it when
// it plays already); PlayOneShot() plays another clip over whatever sounds,
// without touching `clip`; Stop() cuts every voice of the source, one-shots
// included, and Pause() / UnPause() hold and resume them all.
//
// Sound runs on unscaled time: a voice of a clip that does not loop sounds
// from the frame it starts until the first frame whose unscaled time reaches
// its start plus the clip's length (in whole ticks, rounded up as Time.h
// says); isPlaying tells whether any voice sounds now. A paused voice keeps
// what is left of its clip. A source that stops being live (disabled,
// object deactivated or destroyed) stops all its voices; a source that is
// not live plays nothing.

#include <vector>

#include "engine/Component.h"
#include "media/AudioClip.h"
#include "media/AudioDevice.h"

namespace media {

class AudioSource : public engine::Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    // Play `clip` each time the source becomes live.
    bool playOnAwake = false;

    AudioSource() = default;
    // The settings; nothing plays on the copy.
    AudioSource(const AudioSource& other);

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioVoice voice;
        float volumeScale = 1;
        double endTicks = 0;        // unscaled ticks; infinite for a loop
        bool paused = false;
        double remainingTicks = 0;  // while paused
    };

    bool CanPlay(const AudioClipPtr& what) const;
    void StartVoice(const AudioClipPtr& what, bool looping, bool oneShot, float volumeScale);
    void DropEnded();
    float EffectiveVolume(float volumeScale) const { return mute_ ? 0.f : volume_ * volumeScale; }
    void RefreshVolumes();

    float volume_ = 1;
    bool mute_ = false;
    std::vector<Voice> voices_;
};

}  // namespace media
