/*
 * Loops a column of faces by chaining tweens. MoveReel measures the layout and starts the loop;
 * AnimateReel sweeps the column to yMove, jumps back to 0 and calls itself from the completion
 * callback. The spinning_ flag is what keeps the chain going, and StopReelAnimation breaks it.
 */
#include "online/ReelAnimation.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"
#include "ui/VerticalLayoutGroup.h"

void ReelAnimation::Awake() {
    _instance = this;
    Method("StopReelAnimation", [this] { StopReelAnimation(); });
}

void ReelAnimation::OnDestroy() {
    // A later reel may have taken over _instance, so only the current holder clears it.
    if (_instance == this) _instance = nullptr;
}

engine::GameObject* ReelAnimation::Column() const { return gameObject().GetChild(0); }

void ReelAnimation::MoveReel() {
    engine::GameObject* column = Column();
    if (column == nullptr) return;
    tween::LocalMoveY(column->transform(), 0, 0);
    containerWidth = gameObject().transform().rect().width;
    containerHeight = gameObject().transform().rect().height;
    totalChildCount = column->childCount();
    auto* layout = column->GetComponent<ui::VerticalLayoutGroup>();
    spacing = layout != nullptr ? layout->spacing : 0;
    // One step per face after the first: five faces 144 high with spacing 10 travel 154 * 4 = 616,
    // in 0.2 * 4 = 0.8 seconds.
    yMove = (spacing + containerHeight) * static_cast<float>(totalChildCount - 1);
    moveTime = perObjectTime * static_cast<float>(totalChildCount - 1);
    // With one face or none the time is not positive, and a sweep without duration would only
    // restart itself.
    spinning_ = moveTime > 0;
    AnimateReel();
}

void ReelAnimation::AnimateReel() {
    engine::GameObject* column = Column();
    if (column == nullptr || !spinning_) return;
    // Stopped without its callback, so the sweep restarts only from here.
    tween::Kill(column->transform());
    tween::LocalMoveY(column->transform(), yMove, moveTime).SetEase(tween::Ease::Linear).OnComplete([this, column] {
        tween::LocalMoveY(column->transform(), 0, 0).OnComplete([this] { AnimateReel(); });
    });
}

void ReelAnimation::StopReelAnimation() {
    // Cleared before the kill, so that a completion callback still run by it finds AnimateReel
    // returning at once instead of starting a new sweep.
    spinning_ = false;
    if (engine::GameObject* column = Column()) tween::Kill(column->transform(), true);
    gameObject().SetActive(false);
}
