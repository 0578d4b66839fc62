#pragma once
// The run's particle effects: stops the scene's effect objects (tag
// "Effects") when created, and plays the coin fall and the fireworks.

#include <string>
#include <vector>

#include "engine/Behaviour.h"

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

    media::ParticleSystem* coinFall = nullptr;
    media::ParticleSystem* fireworks = nullptr;
    std::vector<media::ParticleSystem*> allParticles;
    std::vector<engine::GameObject*> allParticlesObject;

    void Awake() override;
    void OnDestroy() override;

    void PlayVFX(media::ParticleSystem* _vfx);
    void StopVFX(media::ParticleSystem* _vfx);
    void PlayCoinsCollectEffect() { PlayVFX(coinFall); }
    void PlayFireworksEffect() { PlayVFX(fireworks); }
    void StopFireworksEffect() { StopVFX(fireworks); }
    void GetAllParticles();
    void StopAllParticles();
};
