/*
 * Keeps just a flag and a start tick, and works out isPlaying() and time() from the scaled clock
 * when asked, so nothing needs updating from frame to frame. An effect that does not loop ends
 * when the clock passes its duration, while playing_ stays set.
 */
#include "media/ParticleSystem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace media {
namespace {
double Now() { return engine::World::Current().clock().scaledTicks; }
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), duration(other.duration), loop(other.loop), emissionCount(other.emissionCount) {}

double ParticleSystem::DurationTicks() const { return engine::Time::SecondsToTicks(duration); }

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->PlayOne();
}

void ParticleSystem::PlayOne() {
    // Tests isPlaying(), not the flag, so an effect that has run out can be played again without a
    // Stop().
    if (!isActiveAndEnabled() || isPlaying()) return;
    playing_ = true;
    startedAt_ = Now();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return Now() - startedAt_ < DurationTicks();
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0;
    double t = Now() - startedAt_;
    const double pass = DurationTicks();
    // Wraps to the current pass: 12 s into a looping 5 s effect reads as 2 s. A duration of zero
    // skips the wrap, as fmod by zero gives NaN.
    if (pass > 0) t = std::fmod(t, pass);
    return static_cast<float>(t * engine::Time::kStep);
}

void ParticleSystem::OnDisable() { playing_ = false; }

}  // namespace media
