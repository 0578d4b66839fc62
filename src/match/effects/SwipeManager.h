#pragma once
// Classifies a touch swipe (first finger, from its start to its end) or a
// mouse swipe (press to release) as up, down, left or right. Swipes shorter
// than `minSwipeLength` pixels are none; those 30 to 60 degrees off the
// horizontal leave the last direction as it was. A swipe to the left or right
// pages the detailed profile, then the guest login screen.

#include "engine/Behaviour.h"
#include "engine/Math.h"

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class SwipeManager : public engine::Behaviour {
public:
    static inline thread_local Swipe swipeDirection = Swipe::None;

    float minSwipeLength = 5;
    engine::Vector2 firstPressPos, secondPressPos, currentSwipe, firstClickPos, secondClickPos;

    void Update() override { DetectSwipe(); }
    void DetectSwipe();

private:
    void Classify();
};
