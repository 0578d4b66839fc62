/*
 * Switches a smiley's animator between its "idle" and "anim" flags, counts the finished passes and
 * destroys the object after the last one.
 */
#include "online/SmileyAnimationController.h"

#include "engine/GameObject.h"
#include "media/Animator.h"

void SmileyAnimationController::Awake() { Method("CompletedLoop", [this] { CompletedLoop(); }); }

void SmileyAnimationController::Start() {
    _animObject = &gameObject();
    loopCounter = 0;
}

void SmileyAnimationController::ShowAnim() {
    if (auto* animator = GetComponent<media::Animator>()) {
        animator->SetBool("idle", false);
        animator->SetBool("anim", true);
    }
}

void SmileyAnimationController::CompletedLoop() {
    // With kLoops = 3 the first two calls raise the counter to 1 and 2; the third finds 2 and
    // hides the smiley.
    if (loopCounter < kLoops - 1)
        ++loopCounter;
    else
        HideAnim();
}

void SmileyAnimationController::HideAnim() {
    if (auto* animator = GetComponent<media::Animator>()) {
        animator->SetBool("anim", false);
        animator->SetBool("idle", true);
    }
    // _animObject is null until Start has run, hence the fallback to the own object.
    engine::Destroy(_animObject != nullptr ? _animObject : &gameObject());
}
