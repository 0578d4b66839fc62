#pragma once
// A particle effect, as far as the game drives it: played and stopped, with
// or without the effects below it, for `duration` seconds of scaled time per
// pass, endlessly when it loops. It emits `emissionCount` particles a pass;
// the desktop host draws them from time(), headless hosts draw nothing.
// An effect that is not live does not play; one that stops being live stops.

#include "engine/Component.h"

namespace media {

class ParticleSystem : public engine::Component {
public:
    float duration = 5;
    bool loop = true;
    int emissionCount = 10;

    ParticleSystem() = default;
    // The settings; the copy is stopped.
    ParticleSystem(const ParticleSystem& other);

    // A playing effect goes on undisturbed.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    // Scaled seconds into the current pass; 0 when stopped.
    float time() const;

    void OnDisable() override;

private:
    void PlayOne();
    double DurationTicks() const;

    bool playing_ = false;
    double startedAt_ = 0;  // scaled ticks
};

}  // namespace media
