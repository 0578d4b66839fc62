#pragma once
// The face reel of an empty search slot: a column of faces (the first child,
// laid out by a vertical layout group) sliding up through the reel object's
// own rectangle, one face at a time, until a player is found for the slot.

#include "engine/Behaviour.h"

class ReelAnimation : public engine::Behaviour {
public:
    static inline thread_local ReelAnimation* _instance = nullptr;

    float containerWidth = 144, containerHeight = 144;
    int totalChildCount = 0;
    float spacing = 0;
    float yMove = 0;
    float perObjectTime = 0.2f;
    float moveTime = 0;

    void Awake() override;
    void OnDestroy() override;

    void MoveReel();
    void AnimateReel();
    // Stops the column and hides the reel, uncovering the found player's picture.
    void StopReelAnimation();

private:
    engine::GameObject* Column() const;

    bool spinning_ = false;
};
