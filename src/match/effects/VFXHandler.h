#pragma once
// The run's particle effects: stops the scene's effect objects (tag
// "Effects") when created, and plays the coin fall and the fireworks.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace media {
class ParticleSystem;
}

class VFXHandler : public engine::Behaviour {
public:
    static inline thread_local VFXHandler* _instance = nullptr;
    static constexpr const char* particleSystemTag = "Effects";

    // Held weakly: this handler lives for the whole run, the effects it is
    // given or finds may belong to a scene that goes.
    engine::Weak<media::ParticleSystem> coinFall;
    engine::Weak<media::ParticleSystem> fireworks;
    std::vector<engine::Weak<media::ParticleSystem>> allParticles;
    std::vector<engine::Weak<engine::GameObject>> allParticlesObject;

    void Awake() override;
    void OnDestroy() override;

    void PlayVFX(media::ParticleSystem* _vfx);
    void StopVFX(media::ParticleSystem* _vfx);
    void PlayCoinsCollectEffect() { PlayVFX(coinFall.get()); }
    void PlayFireworksEffect() { PlayVFX(fireworks.get()); }
    void StopFireworksEffect() { StopVFX(fireworks.get()); }
    void GetAllParticles();
    void StopAllParticles();
};
