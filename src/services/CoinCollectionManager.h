#pragma once
// The coins that fly to the balance after a daily reward, on the popup's coin
// layer; its children are the coin images, laid out around the layer's
// centre. When created it fades them all out at once. ShowCoinTransition
// puts the group on the start point, fades the coins in 1 s later (each
// over 0.5 to 1.5 s, at random) and 2 s later sends them to the end point
// with a circular ease-in, the first in 1.12 s and each next 0.08 s faster;
// when the last has arrived the layer goes inactive with the coins back in
// their places.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class CoinCollectionManager : public engine::Behaviour {
public:
    static inline thread_local CoinCollectionManager* _obj = nullptr;

    static constexpr float kFadeInDelay = 1.0f;
    static constexpr float kFlyDelay = 2.0f;
    static constexpr float kFirstFlight = 1.12f;
    static constexpr float kFlightStep = 0.08f;

    void Awake() override;
    void OnDestroy() override;

    // World positions.
    void ShowCoinTransition(engine::Vector3 start, engine::Vector3 end);

private:
    void FadeOutAll();
    void PutBack();

    std::vector<engine::Vector2> places;
};
