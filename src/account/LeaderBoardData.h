#pragma once
// The rows of the intro's leaderboard panel. Each opening hides the ten
// stripes and polls once a second until the stored reply and all its
// pictures are there; then it fills the rows once: the first ten players of
// the reply (the player's own row highlighted, with the stored name and the
// player's own picture) and the own standing in "you".
//
// Under `LB`: "lbContainer/lbStripe1" to "lbStripe10", each with
// "highlighter", "name/pName", "name/frame/img", "win/value" and
// "lose/value"; and "you" with "rank/value", "name/frame/img", "win/value"
// and "lose/value".

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class LeaderBoardData : public engine::Behaviour {
public:
    static inline thread_local LeaderBoardData* _instance = nullptr;
    static constexpr int kStripes = 10;
    static constexpr int kNameLength = 18;

    engine::GameObject* LB = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCheckLbData();
    void CheckLbData();
    void ApplyLeaderboardData();
};
