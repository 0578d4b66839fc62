/*
 * Gathers the tagged effect objects on creation and stops them; afterwards effects are played by
 * activating their object and stopped by deactivating it.
 */
#include "match/effects/VFXHandler.h"

#include "engine/GameObject.h"
#include "match/state/PersistentInstance.h"
#include "media/ParticleSystem.h"

void VFXHandler::Awake() {
    // A later scene's handler only stops its own scene's effects, then goes.
    PersistentInstance::Claim(_instance, this);
    GetAllParticles();
    StopAllParticles();
}

void VFXHandler::OnDestroy() {
    // A handler that does not hold the instance must leave the holder's pointer alone.
    if (_instance == this) _instance = nullptr;
}

void VFXHandler::PlayVFX(media::ParticleSystem* _vfx) {
    if (_vfx == nullptr) return;
    // StopVFX leaves the object inactive, so it has to be activated before playing.
    _vfx->gameObject().SetActive(true);
    _vfx->Play(true);
}

void VFXHandler::StopVFX(media::ParticleSystem* _vfx) {
    if (_vfx == nullptr) return;
    _vfx->gameObject().SetActive(false);
    _vfx->Stop(true);
}

void VFXHandler::GetAllParticles() {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(particleSystemTag)) {
        allParticlesObject.emplace_back(o);
        // An object without a particle system enters only the first list, so the two lists do not
        // share indexes.
        if (auto* particles = o->GetComponent<media::ParticleSystem>()) allParticles.emplace_back(particles);
    }
}

void VFXHandler::StopAllParticles() {
    for (const auto& object : allParticlesObject) {
        engine::GameObject* o = object.get();
        auto* particles = o != nullptr ? o->GetComponent<media::ParticleSystem>() : nullptr;
        if (particles == nullptr) continue;
        particles->Stop(true);
        StopVFX(particles);
    }
}
