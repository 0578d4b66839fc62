/*
 * Plays the popups' scale tweens and hands `done` to each, so whatever must wait for the end of an
 * opening or closing belongs in that callback.
 */
#include "frontend/MenuPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "tween/Tweens.h"

void MenuPopup::Open(engine::GameObject& root, engine::GameObject& inner, float duration, std::function<void()> done) {
    root.transform().localScale = {1, 1, 1};
    root.SetActive(true);
    inner.transform().localScale = {0, 0, 0};
    tween::Scale(inner, 1.0f, duration).SetEase(tween::Ease::OutBack).OnComplete(std::move(done));
}

// The root stays active; hiding it is left to the caller, for example with Park.
void MenuPopup::Close(engine::GameObject& inner, float duration, std::function<void()> done) {
    tween::Scale(inner, 0.0f, duration).SetEase(tween::Ease::InBack).OnComplete(std::move(done));
}

void MenuPopup::Park(engine::GameObject& object) {
    object.transform().localScale = {0, 0, 0};
    object.SetActive(false);
}
