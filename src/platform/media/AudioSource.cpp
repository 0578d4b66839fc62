/*
 * Keeps the list of voices a source has started and tells the audio device of starts, stops,
 * pauses and volume changes. A voice's end is a tick computed when it starts and compared with the
 * clock, so the device is never asked. An ended voice stays in voices_ until a later call removes
 * it, which is why Play, Stop and Pause run DropEnded before they touch the device.
 */
#include "media/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "media/AudioSystem.h"

namespace media {
namespace {
double Now() { return static_cast<double>(engine::World::Current().clock().ticks); }
}  // namespace

// Playing voices are not copied: each belongs to the source that started it, and the copy begins
// silent.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      mute_(other.mute_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = engine::math::Clamp01(volume);
    RefreshVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    RefreshVolumes();
}

void AudioSource::RefreshVolumes() {
    DropEnded();
    if (voices_.empty()) return;
    AudioDevice& device = AudioSystem::Current().device();
    for (Voice& v : voices_) {
        // Computed afresh from the kept scale, because a muted voice's own volume is 0 and could
        // not be scaled back.
        v.voice.volume = EffectiveVolume(v.volumeScale);
        device.SetVolume(v.voice);
    }
}

bool AudioSource::CanPlay(const AudioClipPtr& what) const {
    if (!what) return false;  // a source without a clip stays silent
    if (!isActiveAndEnabled()) {
        engine::LogWarning("audio source on ", gameObject().path(), " is not active; \"", what->name(),
                           "\" not played");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    // A refused Play leaves the current sound running.
    if (!CanPlay(clip)) return;
    DropEnded();
    AudioDevice& device = AudioSystem::Current().device();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->voice.oneShot) {
            ++it;
            continue;
        }
        device.Stop(it->voice);
        it = voices_.erase(it);
    }
    StartVoice(clip, loop, false, 1);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!CanPlay(oneShot)) return;
    DropEnded();
    StartVoice(oneShot, false, true, std::max(0.f, volumeScale));
}

void AudioSource::StartVoice(const AudioClipPtr& what, bool looping, bool oneShot, float volumeScale) {
    AudioSystem& audio = AudioSystem::Current();
    Voice v;
    v.voice = {audio.NextVoiceId(), what, gameObject().path(), looping, oneShot, EffectiveVolume(volumeScale)};
    v.volumeScale = volumeScale;
    // An infinite end keeps a loop from expiring and survives Pause and UnPause, as infinity minus
    // or plus a finite tick is still infinity.
    v.endTicks = looping ? std::numeric_limits<double>::infinity()
                         : Now() + engine::Time::SecondsToTicks(what->length());
    voices_.push_back(std::move(v));
    audio.device().Start(voices_.back().voice);
}

void AudioSource::Stop() {
    DropEnded();
    if (voices_.empty()) return;
    AudioDevice& device = AudioSystem::Current().device();
    // The list is taken first: a device may not call back, but a stop must
    // never be sent twice.
    std::vector<Voice> stopping;
    stopping.swap(voices_);
    for (Voice& v : stopping) device.Stop(v.voice);
}

void AudioSource::Pause() {
    DropEnded();
    if (voices_.empty()) return;
    const double now = Now();
    AudioDevice& device = AudioSystem::Current().device();
    for (Voice& v : voices_) {
        // endTicks is stale once paused, so pausing again would shorten the rest.
        if (v.paused) continue;
        v.paused = true;
        // Ending at 150 and paused at 120 leaves 30; resumed at 200, the voice ends at 230.
        v.remainingTicks = v.endTicks - now;
        device.SetPaused(v.voice, true);
    }
}

void AudioSource::UnPause() {
    // No DropEnded is needed: paused voices do not expire, and running ones are skipped below.
    if (voices_.empty()) return;
    const double now = Now();
    AudioDevice& device = AudioSystem::Current().device();
    for (Voice& v : voices_) {
        if (!v.paused) continue;
        v.paused = false;
        v.endTicks = now + v.remainingTicks;
        device.SetPaused(v.voice, false);
    }
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !v.paused && now < v.endTicks; });
}

// Voices that have run their length end without a word to the device.
void AudioSource::DropEnded() {
    const double now = Now();
    // At its end tick a voice is already over, as in isPlaying; a paused one stays however old its
    // endTicks.
    std::erase_if(voices_, [&](const Voice& v) { return !v.paused && now >= v.endTicks; });
}

void AudioSource::OnEnable() {
    // Happens on each enable, not just the first.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace media
