/*
 * Animates the dot on a board square. The delayed flash waits, colours the dot and then has
 * HideDotEffect called by name, which works because Awake registered that name.
 */
#include "match/TileController.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

void TileController::Awake() { Method("HideDotEffect", [this] { HideDotEffect(); }); }

std::string TileController::getTileName() const { return gameObject().name(); }

engine::Routine TileController::DoDotEffectWithDelay(engine::Color _color, float _delay, float _tweenTime) {
    // The tile may be gone after the wait or when the tween ends, so both look it up again through
    // this weak handle.
    engine::Weak<TileController> self(this);
    co_await engine::WaitForSeconds(_delay);
    if (self.get() == nullptr) co_return;
    engine::GameObject* dot = gameObject().Find("dot");
    if (dot == nullptr) co_return;
    // HideDotEffect leaves the dot shrunk to nothing, so it needs its full size back before it can
    // be seen.
    dot->transform().localScale = {1, 1, 1};
    if (auto* image = dot->GetComponent<ui::Image>())
        tween::Color(*image, _color, _tweenTime).OnComplete([self] {
            if (TileController* tile = self.get()) tile->Invoke("HideDotEffect", 0.25f);
        });
}

void TileController::HideDotEffect() {
    engine::GameObject* dot = gameObject().Find("dot");
    if (dot == nullptr) return;
    tween::Scale(dot->transform(), engine::Vector3{0, 0, 0}, 0.35f);
    if (auto* image = dot->GetComponent<ui::Image>()) tween::Fade(*image, 0.f, 0.25f);
}

// Here _delay is the length of the colour change; nothing waits beforehand.
void TileController::DoDotEffect(engine::Color _color, float _delay) {
    engine::GameObject* dot = gameObject().Find("dot");
    if (dot == nullptr) return;
    if (auto* image = dot->GetComponent<ui::Image>()) tween::Color(*image, _color, _delay);
}
