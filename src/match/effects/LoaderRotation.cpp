/*
 * Runs the spinner as an endless tween on `_loader` and shows or hides it through its parent
 * object.
 */
#include "match/effects/LoaderRotation.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"

void LoaderRotation::OnDestroy() {
    if (_obj == this) _obj = nullptr;
}

void LoaderRotation::StartRotate() {
    if (_loader == nullptr) return;
    if (_loader->parent() != nullptr) _loader->parent()->SetActive(true);
    // The shortest way to 359.9 degrees is 0.1 degree clockwise.
    tween::Rotate(*_loader, rot.z, _tweenTime).SetEase(tween::Ease::Linear).SetLoops(-1, tween::LoopType::Incremental);
}

void LoaderRotation::StopRotate() {
    if (_loader == nullptr) return;
    // The tween goes first; left running, it would turn the loader away from the zero angle set
    // below.
    tween::Kill(*_loader);
    if (_loader->parent() != nullptr) _loader->parent()->SetActive(false);
    _loader->transform().localRotationZ = 0;
}
