#pragma once
// On the daily-reward popup's gift box: its opening animation calls
// ShowDailyRewardTransition through an animation event, which starts the
// reward message's transition 0.15 s later and plays the opening sparkles;
// a collect stops them. It is the service's collected action while it lives.

#include "engine/Behaviour.h"

namespace media {
class ParticleSystem;
}

class DailyRewardTransition : public engine::Behaviour {
public:
    media::ParticleSystem* vfxOpen = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowDailyRewardTransition();
    void RewardCollected();
};
