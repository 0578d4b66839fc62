/*
 * Binds a name to the animation start for the delayed call, then runs an endless pulse beside two
 * half-turns that restart each other.
 */
#include "match/effects/RotateAndScale.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"

void RotateAndScale::Awake() { Method("AnimateNow", [this] { AnimateNow(); }); }

void RotateAndScale::AnimateNow() {
    if (_obj == nullptr) return;
    // Without this a repeated call would stack a second pulse on the first.
    tween::Kill(*_obj);
    tween::Scale(*_obj, 1.2f, 0.25f).SetLoops(-1, tween::LoopType::Yoyo);
    ShowActivePlayers();
}

void RotateAndScale::ShowActivePlayers() {
    if (_obj == nullptr) return;
    tween::LocalRotate(*_obj, -180, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this] {
        tween::LocalRotate(*_obj, 0, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this] { ShowActivePlayers(); });
    });
}
